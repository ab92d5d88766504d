/*
 * Builds per-kind metadata tables from the .def files at compile time, answers kind and name
 * queries from them, and walks the tree by token. `edgeToken` finds a subtree's first or last
 * token by descending and climbing through parent links. `nextToken` and `previousToken` climb to
 * the nearest ancestor with a non-null sibling on the wanted side. Text and ranges are then built
 * by walking tokens between a node's first and last. `parsedRange` places a node back in its
 * original source by comparing token text pointers against that buffer.
 */
#include "syntax/Node.h"

#include <array>
#include <functional>

namespace tresslo::syntax {

namespace {

// One row per node kind, indexed by the `NodeKind` value, so rows must follow the enum's order.
struct KindInfo {
  std::string_view name;
  NodeCategory category;
  bool collection;
  std::span<const char* const> childNames;
  std::span<const bool> required;
};

// Each layout kind gets a name array ending in a nullptr sentinel, which keeps the array non-empty
// for kinds without children.
#define NODE(kind, category) constexpr const char* kind##ChildNames[] = {
#define CHILD(name, type, presence) #name,
#define END_NODE(kind) \
  nullptr              \
  }                    \
  ;
#include "syntax/NodeKinds.def"

constexpr bool required = true;
constexpr bool optional = false;
// Same shape as the name arrays, with `false` as the sentinel, so slot i of both arrays describes
// the same child.
#define NODE(kind, category) constexpr bool kind##Required[] = {
#define CHILD(name, type, presence) presence,
#define END_NODE(kind) \
  false                \
  }                    \
  ;
#include "syntax/NodeKinds.def"

// Drops the sentinel: a kind with two children has N = 3 and gets a span of 2.
template <std::size_t N>
constexpr std::span<const char* const> names(const char* const (&array)[N]) {
  return {array, N - 1};
}
template <std::size_t N>
constexpr std::span<const bool> flags(const bool (&array)[N]) {
  return {array, N - 1};
}

// Token sits at index 0 and the rest follow NodeKinds.def, matching the enum that `info` indexes
// directly; collections get empty child spans.
constexpr KindInfo kindInfos[] = {
    {"Token", NodeCategory::Token, false, {}, {}},
#define NODE(kind, category) \
  {#kind, NodeCategory::category, false, names(kind##ChildNames), flags(kind##Required)},
#define COLLECTION(kind, category, element) {#kind, NodeCategory::category, true, {}, {}},
#include "syntax/NodeKinds.def"
};

// Token names then keyword names with a "kw_" prefix, in the same order as the `TokenKind`
// enumerators.
constexpr std::string_view tokenKindNames[] = {
#define TOKEN(name, spelling) #name,
#include "syntax/TokenKinds.def"
#define KEYWORD(name, reserved) "kw_" #name,
#include "syntax/Keywords.def"
};

// Keywords follow the plain tokens in `TokenKind`, so the count of TOKEN entries is the first
// keyword's value.
constexpr std::size_t firstKeyword = [] {
  std::size_t count = 0;
#define TOKEN(name, spelling) ++count;
#include "syntax/TokenKinds.def"
  return count;
}();

const KindInfo& info(NodeKind kind) { return kindInfos[static_cast<std::size_t>(kind)]; }

// Null slots are absent optional children and are skipped.
Node* firstNonNullChild(const Node* node, std::uint32_t from) {
  auto children = node->children();
  for (std::uint32_t i = from; i < children.size(); ++i) {
    if (children[i]) return children[i];
  }
  return nullptr;
}

Node* lastNonNullChild(const Node* node, std::uint32_t before) {
  auto children = node->children();
  // `before` is clamped so that passing `childCount()` scans from the last slot down.
  for (std::uint32_t i = std::min<std::uint32_t>(before, children.size()); i > 0; --i) {
    if (children[i - 1]) return children[i - 1];
  }
  return nullptr;
}

// Walks the subtree of `root` in token order without recursion, using parent
// links, so that it copes with arbitrarily deep trees.
Token* edgeToken(const Node* root, bool first) {
  const Node* current = root;
  while (true) {
    if (current->isToken()) return const_cast<Token*>(static_cast<const Token*>(current));
    Node* next = first ? firstNonNullChild(current, 0) : lastNonNullChild(current, current->childCount());
    if (next) {
      current = next;
      continue;
    }
    // The subtree just left holds no token, so climb until an ancestor offers a non-null sibling
    // on the wanted side; reaching `root` ends the search, so nothing outside the subtree is
    // returned.
    while (true) {
      if (current == root) return nullptr;
      const Node* parent = current->parent();
      Node* sibling = first ? firstNonNullChild(parent, current->indexInParent() + 1)
                            : lastNonNullChild(parent, current->indexInParent());
      if (sibling) {
        current = sibling;
        break;
      }
      current = parent;
    }
  }
}

}  // namespace

std::string_view tokenKindName(TokenKind kind) { return tokenKindNames[static_cast<std::size_t>(kind)]; }
bool isKeyword(TokenKind kind) { return static_cast<std::size_t>(kind) >= firstKeyword; }

std::string_view nodeKindName(NodeKind kind) { return info(kind).name; }
NodeCategory nodeCategory(NodeKind kind) { return info(kind).category; }
bool isCollection(NodeKind kind) { return info(kind).collection; }
std::span<const char* const> childNames(NodeKind kind) { return info(kind).childNames; }
bool isChildRequired(NodeKind kind, std::uint32_t index) {
  auto required = info(kind).required;
  // An index past the slot list, and any index for a collection or token, reads as optional.
  return index < required.size() && required[index];
}

Token* Node::firstToken() const { return edgeToken(this, true); }
Token* Node::lastToken() const { return edgeToken(this, false); }

Token* Node::firstPresentToken() const {
  Token* token = firstToken();
  if (!token || token->isPresent()) return token;
  Token* last = lastToken();
  while (token && token->isMissing()) token = token == last ? nullptr : token->nextToken();
  return token;
}

Token* Node::lastPresentToken() const {
  Token* token = lastToken();
  if (!token || token->isPresent()) return token;
  Token* first = firstToken();
  while (token && token->isMissing()) token = token == first ? nullptr : token->previousToken();
  return token;
}

std::uint32_t Node::positionAfterSkippingLeadingTrivia() const {
  Token* token = firstPresentToken();
  // A node whose tokens are all missing falls back to its own offset.
  return token ? token->textPosition() : offset_;
}

std::uint32_t Node::endPositionBeforeTrailingTrivia() const {
  Token* token = lastPresentToken();
  return token ? token->textEndPosition() : offset_ + length_;
}

void Node::appendText(std::string& out) const {
  Token* last = lastToken();
  // Missing tokens add empty text, so `out` holds exactly the present tokens' full text.
  for (Token* token = firstToken(); token; token = token == last ? nullptr : token->nextToken()) {
    out.append(token->fullText());
  }
}

std::string Node::text() const {
  std::string out;
  out.reserve(length_);
  appendText(out);
  return out;
}

std::string Node::trimmedText() const {
  std::string full = text();
  Token* first = firstPresentToken();
  Token* last = lastPresentToken();
  // A null first present token means every token is missing, and then `last` is null too.
  if (!first) return {};
  std::size_t begin = first->leadingTrivia().length();
  std::size_t end = full.size() - last->trailingTrivia().length();
  return full.substr(begin, end - begin);
}

Token* Token::nextToken(bool skipMissing) const {
  const Node* current = this;
  while (const Node* parent = current->parent()) {
    auto children = parent->children();
    for (std::uint32_t i = current->indexInParent() + 1; i < children.size(); ++i) {
      if (!children[i]) continue;
      if (Token* token = children[i]->firstToken()) {
        // With `skipMissing`, the walk continues from the missing token itself, recursing once per
        // consecutive missing token.
        return skipMissing && token->isMissing() ? token->nextToken(true) : token;
      }
    }
    current = parent;
  }
  return nullptr;
}

Token* Token::previousToken(bool skipMissing) const {
  const Node* current = this;
  while (const Node* parent = current->parent()) {
    auto children = parent->children();
    for (std::uint32_t i = current->indexInParent(); i > 0; --i) {
      if (!children[i - 1]) continue;
      if (Token* token = children[i - 1]->lastToken()) {
        return skipMissing && token->isMissing() ? token->previousToken(true) : token;
      }
    }
    current = parent;
  }
  return nullptr;
}

namespace {

bool isInside(const Token* token, std::string_view source) {
  if (token->isMissing()) return false;
  // `std::less` gives a total order on pointers, which the built-in `<` does not promise for
  // pointers into different buffers such as a rewriter's new tokens.
  std::less<const char*> before;
  const char* text = token->fullText().data();
  return !before(text, source.data()) && before(text, source.data() + source.size());
}

}  // namespace

std::optional<ParsedRange> parsedRange(const Node& node, std::string_view parsedSource) {
  Token* first = node.firstToken();
  Token* last = node.lastToken();
  if (!first) return std::nullopt;
  Token* firstKept = first;
  // Finding no kept token up to `last` means the node kept none; otherwise the backward scan below
  // must stop at `firstKept` at the latest.
  while (!isInside(firstKept, parsedSource)) {
    if (firstKept == last) return std::nullopt;
    firstKept = firstKept->nextToken();
  }
  Token* lastKept = last;
  while (!isInside(lastKept, parsedSource)) lastKept = lastKept->previousToken();
  auto offsetOf = [&](const Token* token) {
    return static_cast<std::uint32_t>(token->fullText().data() - parsedSource.data());
  };
  std::uint32_t start = offsetOf(firstKept);
  // `textStart` adds the first kept token's leading trivia to its offset, and `end` covers the
  // last kept token's full length.
  return ParsedRange{start, start + static_cast<std::uint32_t>(firstKept->leadingTrivia().text().size()),
                     offsetOf(lastKept) + lastKept->totalLength()};
}

}  // namespace tresslo::syntax
