/*
 * Answers syntax questions that several rules share and builds the rewritten nodes they return.
 * The query helpers read names, modifiers, attributes and tokens through views. The XCTest finder
 * fills the context's import state once per run, and isSilencedForTests then reads that state. The
 * rewrite helpers work through the Tree's make and with calls, rebuilding the path from a changed
 * token or child up to the node they return. The trivia helpers triviaOf, commentsOf and
 * joinTrivia carry the comments of dropped tokens onto the following token, and the modifier and
 * declaration-splitting helpers use them in that order.
 */
#include "rules/SyntaxHelpers.h"

#include <algorithm>

#include "syntax/Lexer.h"
#include "syntax/OperatorFolder.h"
#include "syntax/Parse.h"
#include "syntax/SyntaxVisitor.h"
#include "syntax/Unicode.h"

namespace tresslo::rules {

using namespace syntax;

namespace {

// A null token reads as empty text, so callers can compare the names of optional children without
// checking them first.
std::string_view tokenText(const Token* token) { return token ? token->tokenText() : std::string_view(); }

// Matches `@Test` by its plain name, and `@Testing.Test` by a member type whose base is the
// identifier `Testing`. Any other attribute form answers false.
bool isTestAttribute(Node* node) {
  auto attribute = viewOf<Attribute>(node);
  if (!attribute) return false;
  Node* name = attribute.attributeName();
  if (viewOf<IdentifierType>(name)) return attributeName(attribute) == "Test";
  if (auto member = viewOf<MemberType>(name)) {
    auto base = viewOf<IdentifierType>(member.baseType());
    return tokenText(member.name()) == "Test" && base && tokenText(base.name()) == "Testing";
  }
  return false;
}

// Writes into the context's import state, which it holds by reference, so the result outlives the
// walk.
class XCTestImportFinder final : public SyntaxVisitor {
 public:
  explicit XCTestImportFinder(XCTestImportState& state) : state_(state) {}

  // Compares only the first path component, so `import XCTest.Sub` counts too. Once the state is
  // set, later imports are ignored. Children are skipped because only the declaration's path is
  // read.
  VisitAction visit(ImportDecl node) override {
    if (state_ == XCTestImportState::notDetermined) {
      auto path = node.path();
      if (!path.empty() && tokenText(path[0].name()) == "XCTest") state_ = XCTestImportState::importsXCTest;
    }
    return VisitAction::skipChildren;
  }

 private:
  XCTestImportState& state_;
};

bool isOneOf(std::string_view text, std::span<const std::string_view> keywords) {
  return std::find(keywords.begin(), keywords.end(), text) != keywords.end();
}

}  // namespace

// Returns a default-constructed view when no modifier's name is one of the access levels.
DeclModifier accessLevelModifier(DeclModifierList modifiers) {
  static constexpr std::string_view accessLevels[] = {"fileprivate", "internal", "package", "private",
                                                      "public"};
  for (auto modifier : modifiers)
    if (isOneOf(tokenText(modifier.name()), accessLevels)) return modifier;
  return {};
}

bool hasModifier(DeclModifierList modifiers, std::initializer_list<std::string_view> keywords) {
  for (auto modifier : modifiers)
    if (isOneOf(tokenText(modifier.name()), keywords)) return true;
  return false;
}

// Example: `func f(_ a: Int, b: Int)` gives `f(_:b:)`, with a colon after each parameter's first
// name. A function with no parameters gives `f()`.
std::string fullFunctionName(FunctionDecl function) {
  std::string name(tokenText(function.name()));
  name += '(';
  for (auto parameter : function.signature().parameterClause().parameters()) {
    name += tokenText(parameter.firstName());
    name += ':';
  }
  name += ')';
  return name;
}

bool isTestFunction(FunctionDecl function) {
  // Any attribute in the list qualifies, in any position. The attribute list is dereferenced
  // directly, so it must be present.
  return std::ranges::any_of(function.attributes()->children(), isTestAttribute);
}

// Walks parents starting from the node itself, so a function nested inside a test function still
// counts. A null node answers false.
bool isInTestFunction(Node* node) {
  for (; node; node = node->parent()) {
    auto function = viewOf<FunctionDecl>(node);
    if (function && isTestFunction(function)) return true;
  }
  return false;
}

std::string_view identifierName(const Token* token) {
  std::string_view name = tokenText(token);
  // Strips one pair of backticks only when the name has at least two characters and starts and
  // ends with one, so a lone backtick stays as it is.
  if (name.size() >= 2 && name.front() == '`' && name.back() == '`') name = name.substr(1, name.size() - 2);
  return name;
}

// Decodes one code point at a time. An ASCII character must be a letter, an underscore, or a digit
// after the first position; any other character must pass isIdentifierCharacter for its position.
// Example: `_x1` passes, `1x` fails at the leading digit, and `a b` fails at the space. An empty
// name answers false.
bool isPlainIdentifierName(std::string_view name) {
  for (std::size_t position = 0; position < name.size();) {
    CodePoint character = decodeUtf8(name, position);
    // A zero length marks bytes that do not decode; stopping here also keeps the loop from staying
    // on the same position.
    if (!character.length) return false;
    char32_t c = character.value;
    bool isASCIIName = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
                       (position > 0 && c >= '0' && c <= '9');
    if (c < 128 ? !isASCIIName : !isIdentifierCharacter(c, position == 0)) return false;
    position += character.length;
  }
  return !name.empty();
}

std::string_view attributeName(Attribute attribute) {
  auto identifier = viewOf<IdentifierType>(attribute.attributeName());
  return identifier ? tokenText(identifier.name()) : std::string_view();
}

// Only a definite doesNotImportXCTest lets a rule speak outside test functions. Calling this
// before setImportsXCTest therefore keeps every rule that uses it silent.
bool isSilencedForTests(const Context& context, Node* node) {
  return context.importsXCTest != XCTestImportState::doesNotImportXCTest || isInTestFunction(node);
}

// The finder leaves the state undetermined when no import matches. Turning that into
// doesNotImportXCTest afterwards makes the decision final, so later calls return at the first
// check.
void setImportsXCTest(Context& context, Node* sourceFile) {
  if (context.importsXCTest != XCTestImportState::notDetermined) return;
  XCTestImportFinder(context.importsXCTest).walk(sourceFile);
  if (context.importsXCTest == XCTestImportState::notDetermined)
    context.importsXCTest = XCTestImportState::doesNotImportXCTest;
}

// Keeps only the pieces that isComment accepts, taking the trivia in the order given and the
// pieces in their order inside each.
std::vector<std::string_view> commentsIn(std::initializer_list<Trivia> trivia) {
  std::vector<std::string_view> comments;
  for (const Trivia& each : trivia)
    for (auto piece : each)
      if (piece.isComment()) comments.push_back(piece.text);
  return comments;
}

// The token already starts a line when the first character of its leading trivia after spaces and
// tabs is a line break; with no comments to add, the node comes back unchanged. Otherwise each
// comment goes after its own newline, and a further newline is added when the token did not start
// a line. Example: leading trivia " " with the comment `// c` gives "\n// c\n ".
Node* startingOnItsOwnLine(Tree& tree, Node* node, std::span<const std::string_view> comments) {
  Token* token = node->firstPresentToken();
  // A node without present tokens has no trivia to change.
  if (!token) return node;
  std::string_view own = token->leadingTrivia().text();
  auto first = own.find_first_not_of(" \t");
  bool startsLine = first != std::string_view::npos && (own[first] == '\n' || own[first] == '\r');
  if (startsLine && comments.empty()) return node;
  std::string leading;
  for (auto comment : comments) leading.append("\n").append(comment);
  // A line comment must not swallow what follows it.
  if (!startsLine) leading += '\n';
  leading += own;
  return withDescendantReplaced(tree, node, token,
                                tree.withTrivia(token, leading, token->trailingTrivia().text()));
}

// Climbs from the descendant to the ancestor, putting the rebuilt node at its index in a copy of
// each parent, so only that path is rebuilt. The descendant must lie below the ancestor for the
// climb to stop. If the descendant is the ancestor, the replacement itself is returned.
Node* withDescendantReplaced(Tree& tree, Node* ancestor, Node* descendant, Node* replacement) {
  if (replacement == descendant) return ancestor;
  Node* rebuilt = replacement;
  for (Node* child = descendant; child != ancestor;) {
    // Read before rebuilding: the copy adopts the old parent's other children.
    Node* parent = child->parent();
    rebuilt = tree.withChild(parent, child->indexInParent(), rebuilt);
    child = parent;
  }
  return rebuilt;
}

// Scans the tokens from first to last while counting open parentheses and square brackets. The
// first `{` met at depth zero answers true. Example: in `f({ $0 })` the `{` is at depth one, so
// the answer is false, while `{ true }()` answers true at its first token.
bool opensBraceOutsideBrackets(Node* expression) {
  int depth = 0;
  Token* last = expression->lastToken();
  // The loop stops after `last`, because nextToken would otherwise walk on past the expression.
  for (Token* token = expression->firstToken(); token; token = token == last ? nullptr : token->nextToken()) {
    switch (token->tokenKind()) {
      case TokenKind::leftParen:
      case TokenKind::leftSquare:
        ++depth;
        break;
      case TokenKind::rightParen:
      case TokenKind::rightSquare:
        --depth;
        break;
      case TokenKind::leftBrace:
        if (depth == 0) return true;
        break;
      default:
        break;
    }
  }
  return false;
}

// Only a regex literal whose text begins with `/` counts; a regex literal that opens with another
// character answers false.
bool opensWithBareRegexLiteral(Node* node) {
  Token* first = node->firstPresentToken();
  return first && first->tokenKind() == TokenKind::regexLiteral && first->tokenText().starts_with('/');
}

}  // namespace tresslo::rules

namespace tresslo::rules {

namespace {

// Rebuilds the path from `node` down to its first (or last) present token, whose trivia `retrivia` replaces.
template <class Retrivia>
Node* withEdgeToken(Tree& tree, Node* node, bool first, const Retrivia& retrivia) {
  // On a token, the callback builds the new token. On a node, it picks the first child with a
  // present token (or the last, scanning from the end), rebuilds it recursively and puts it back
  // at the same index. A node with no such child is returned unchanged.
  if (auto* token = asToken(node)) return retrivia(token);
  auto children = node->children();
  for (std::size_t step = 0; step < children.size(); ++step) {
    // Example: with three children and `first` false, steps 0, 1 and 2 visit indices 2, 1 and 0.
    auto index = static_cast<std::uint32_t>(first ? step : children.size() - 1 - step);
    Node* child = children[index];
    // Null slots and subtrees holding only missing tokens are passed over, because the edge is the
    // first or last present token.
    if (!child || !(first ? child->firstPresentToken() : child->lastPresentToken())) continue;
    return tree.withChild(node, index, withEdgeToken(tree, child, first, retrivia));
  }
  return node;
}

}  // namespace

Node* withLeadingTrivia(Tree& tree, Node* node, std::string_view trivia) {
  return withEdgeToken(tree, node, true, [&](Token* token) {
    return tree.withTrivia(token, trivia, token->trailingTrivia().text());
  });
}

Node* withTrailingTrivia(Tree& tree, Node* node, std::string_view trivia) {
  return withEdgeToken(tree, node, false, [&](Token* token) {
    return tree.withTrivia(token, token->leadingTrivia().text(), trivia);
  });
}

std::string leadingTriviaReplacingKeyword(const Token* keyword, Node* successor) {
  std::string trivia(keyword->leadingTrivia().text());
  std::string_view after = keyword->trailingTrivia().text();
  // std::min turns npos (trailing trivia made only of spaces and tabs) into the size, which gives
  // an empty suffix. Example: keyword leading "\n  ", trailing " // x\n", successor leading ""
  // gives "\n  // x\n".
  trivia += after.substr(std::min(after.find_first_not_of(" \t"), after.size()));
  Token* first = successor->firstPresentToken();
  // A successor without present tokens adds nothing.
  if (first) trivia += first->leadingTrivia().text();
  return trivia;
}

std::optional<Tree> parseCleanly(std::string_view source) {
  Tree tree = parse(source);
  bool folded = true;
  // The callback only records that folding failed. The tree is kept only when folding succeeded
  // and the parse produced no diagnostics.
  foldOperators(tree, OperatorTable::standard(), [&](const FoldError&) { folded = false; });
  if (!folded || !tree.diagnostics().empty()) return std::nullopt;
  return tree;
}

// A file with zero statements, or with several, gives null.
Node* onlyStatement(const Tree& tree) {
  auto statements = tree.sourceFile().statements();
  return statements.size() == 1 ? statements[0].item() : nullptr;
}

// Copies token by token, keeping each token's kind, text and both trivia. A missing token stays
// missing and a null child stays null, so the slot positions match those of the source node.
Node* copyInto(Tree& tree, Node* node) {
  if (!node) return nullptr;
  if (auto* token = asToken(node))
    return token->isMissing() ? tree.makeMissingToken(token->tokenKind())
                              : tree.makeToken(token->tokenKind(), token->leadingTrivia().text(),
                                               token->tokenText(), token->trailingTrivia().text());
  std::vector<Node*> children;
  children.reserve(node->childCount());
  for (Node* child : node->children()) children.push_back(copyInto(tree, child));
  return tree.makeNode(node->kind(), children);
}

}  // namespace tresslo::rules

namespace tresslo::rules {

using namespace syntax;

// Concatenates each token's leading and then trailing trivia, from the first token to the last
// inclusive; token texts are left out.
std::string triviaOf(Node* node) {
  std::string trivia;
  Token* last = node->lastToken();
  for (Token* token = node->firstToken(); token; token = token == last ? nullptr : token->nextToken()) {
    trivia += token->leadingTrivia().text();
    trivia += token->trailingTrivia().text();
  }
  return trivia;
}

// Walks the pieces while tracking the byte offset; `end` is the offset just past the latest
// comment. A line break is remembered only when it starts exactly at that end, and only one of its
// repeated newlines is kept (text size divided by count). Example: " // a\n\n  " keeps " // a"
// followed by "\n".
std::string commentsOf(std::string_view droppedTrivia) {
  std::size_t end = 0;
  std::size_t offset = 0;
  bool endsWithLineComment = false;
  std::string_view lineBreak;
  for (TriviaPiece piece : Trivia(droppedTrivia)) {
    offset += piece.length();
    if (piece.isComment()) {
      end = offset;
      endsWithLineComment = piece.kind == TriviaKind::lineComment || piece.kind == TriviaKind::docLineComment;
      lineBreak = {};
    } else if (piece.isNewline() && end != 0 && lineBreak.empty() && offset - piece.length() == end) {
      lineBreak = piece.text.substr(0, piece.text.size() / piece.count());
    }
  }
  std::string kept(droppedTrivia.substr(0, end));
  if (endsWithLineComment) kept += lineBreak;
  return kept;
}

std::string joinTrivia(std::string_view kept, std::string_view leading) {
  // A comment that opens the trivia is one that ends the previous token's line.
  std::string joined(kept.substr(std::min(kept.size(), kept.find_first_not_of(" \t"))));
  auto isLineBreak = [](char c) { return c == '\n' || c == '\r'; };
  std::size_t indent = leading.find_first_not_of(" \t");
  bool leadingStartsLine = indent != std::string_view::npos && isLineBreak(leading[indent]);
  if (leadingStartsLine) {
    while (!joined.empty() && isLineBreak(joined.back())) joined.pop_back();
  } else if (joined.ends_with("*/") && (leading.empty() || indent == 0)) {
    // A block comment keeps a space between it and the token.
    joined += ' ';
  }
  joined += leading;
  return joined;
}

namespace {

// The slot after the modifier list that holds the declaration's next token.
std::uint32_t slotAfterModifiers(Node* decl) {
  // Starts just past the modifier list and skips null slots and subtrees without present tokens.
  // It returns childCount when nothing follows.
  std::uint32_t slot = modifiersSlot(decl) + 1;
  while (slot < decl->childCount() && !(decl->child(slot) && decl->child(slot)->firstPresentToken())) ++slot;
  return slot;
}

// The declaration with a new modifier list and the node that follows the list replaced.
Node* withModifiers(Tree& tree, Node* decl, std::span<Node* const> modifiers, Node* following) {
  // Both the list slot and the following slot are looked up in the original decl, so both indices
  // refer to decl's own layout.
  std::vector<Node*> children(decl->children().begin(), decl->children().end());
  children[modifiersSlot(decl)] = tree.makeNode(NodeKind::DeclModifierList, modifiers);
  children[slotAfterModifiers(decl)] = following;
  return tree.makeNode(decl->kind(), children);
}

}  // namespace

// Gives childCount when the declaration has no modifier-list child.
std::uint32_t modifiersSlot(Node* decl) {
  auto children = decl->children();
  auto found = std::ranges::find_if(children, [](Node* child) { return viewOf<DeclModifierList>(child); });
  return static_cast<std::uint32_t>(found - children.begin());
}

DeclModifierList modifiersOf(Node* decl) {
  return viewOf<DeclModifierList>(decl->child(modifiersSlot(decl)));
}

Node* withoutModifier(Tree& tree, Node* decl, std::uint32_t index) {
  Node* list = decl->child(modifiersSlot(decl));
  std::vector<Node*> modifiers(list->children().begin(), list->children().end());
  Node* removed = modifiers[index];
  modifiers.erase(modifiers.begin() + index);
  std::string_view removedLeading = removed->firstToken()->leadingTrivia().text();
  std::string trivia = triviaOf(removed);
  std::string moved =
      std::string(removedLeading) + commentsOf(std::string_view(trivia).substr(removedLeading.size()));
  // After the erase, `index` names the modifier that followed the removed one. When none is left,
  // the first node after the list is used.
  Node* following = index < modifiers.size() ? modifiers[index] : decl->child(slotAfterModifiers(decl));
  Node* moveTo =
      withLeadingTrivia(tree, following, joinTrivia(moved, following->firstToken()->leadingTrivia().text()));
  if (index < modifiers.size()) {
    modifiers[index] = moveTo;
    // The node after the list stays as it is here, because the moved trivia went to a modifier.
    return withModifiers(tree, decl, modifiers, decl->child(slotAfterModifiers(decl)));
  }
  return withModifiers(tree, decl, modifiers, moveTo);
}

// The new keyword takes the following token's leading trivia, and that trivia is then cleared. The
// keyword therefore sits where that token began, and the token follows the keyword's single
// trailing space. Example: inserting `public` before `func` whose leading trivia is "\n  " gives
// "\n  public func".
Node* withModifier(Tree& tree, Node* decl, std::uint32_t index, TokenKind keyword) {
  Node* list = decl->child(modifiersSlot(decl));
  std::vector<Node*> modifiers(list->children().begin(), list->children().end());
  bool beforeModifier = index < modifiers.size();
  Node* following = beforeModifier ? modifiers[index] : decl->child(slotAfterModifiers(decl));
  Token* name = tree.makeToken(keyword, following->firstToken()->leadingTrivia().text(),
                               Lexer::keywordText(keyword), " ");
  Node* stripped = withLeadingTrivia(tree, following, "");
  if (beforeModifier) modifiers[index] = stripped;
  modifiers.insert(modifiers.begin() + index, tree.makeNode(NodeKind::DeclModifier, {name, nullptr}));
  return withModifiers(tree, decl, modifiers,
                       beforeModifier ? decl->child(slotAfterModifiers(decl)) : stripped);
}

// Each group starts from a copy of decl's children. Every group after the first gets fresh copies
// of the slots in front of the list, and the first present one receives the joined trivia. That
// trivia is the comments dropped with the previous group's last comma, joined in front of the
// group's first element's leading trivia. A newline is added when it has none. Each group must be
// non-empty, because its first and last elements are read.
std::vector<Node*> splitDeclaration(Tree& tree, Node* decl, std::uint32_t listSlot, NodeKind listKind,
                                    std::uint32_t commaSlot, const std::vector<std::vector<Node*>>& groups) {
  std::vector<Node*> declarations;
  std::string droppedCommaTrivia;
  for (const auto& group : groups) {
    std::vector<Node*> elements(group);
    std::vector<Node*> children(decl->children().begin(), decl->children().end());
    if (!declarations.empty()) {
      std::string leading =
          joinTrivia(commentsOf(droppedCommaTrivia), elements[0]->firstToken()->leadingTrivia().text());
      if (!Trivia(leading).containsNewline()) leading = "\n" + leading;
      // The element's leading trivia has already moved into the joined trivia, so it is cleared
      // here to avoid writing it twice.
      elements[0] = withLeadingTrivia(tree, elements[0], "");
      bool placed = false;
      for (std::uint32_t slot = 0; slot < listSlot; ++slot) {
        Node* copy = copyInto(tree, children[slot]);
        if (copy && !placed && copy->firstPresentToken()) {
          copy = withLeadingTrivia(tree, copy, leading);
          placed = true;
        }
        children[slot] = copy;
      }
    }
    Node* comma = elements.back()->child(commaSlot);
    // The comma's trivia is saved before the comma is removed, so its comments can reach the next
    // declaration. A group whose last element has no comma passes on nothing.
    droppedCommaTrivia = comma ? triviaOf(comma) : std::string();
    if (comma) elements.back() = tree.withChild(elements.back(), commaSlot, nullptr);
    children[listSlot] = tree.makeNode(listKind, elements);
    declarations.push_back(tree.makeNode(decl->kind(), children));
  }
  return declarations;
}

}  // namespace tresslo::rules
