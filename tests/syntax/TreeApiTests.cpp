/*
 * Exercises the syntax tree API from parsed sources: typed views over nodes, byte positions with
 * and without trivia, token neighbours, and offset-to-line conversion. Visitors and rewriters are
 * checked for walk order, for skipping and narrowing by node kind, and for rebuilding only the
 * ancestors of a change inside the same tree. Further cases check that positions the parser
 * assigns match a full recomputing walk, and the exact text format of the tree dump.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SyntaxTestSupport.h"
#include "syntax/SourceLocationConverter.h"
#include "syntax/SyntaxRewriter.h"
#include "syntax/SyntaxVisitor.h"
#include "syntax/TreeDump.h"
#include "syntax/TreeVerifier.h"

namespace tresslo::syntax {
namespace {

// Expects the first statement to be an expression statement whose expression is a function call;
// the test checks the returned view with ASSERT_TRUE before using it.
FunctionCallExpr firstCall(Tree& tree) {
  Node* item = tree.sourceFile().statements()[0].item();
  return viewOf<FunctionCallExpr>(viewOf<ExpressionStmt>(item).expression());
}

TEST(TreeApiTest, GivesTypedChildrenPositionsAndNeighbours) {
  // Two leading spaces start the call at byte 2; the call's text is 16 bytes, so it ends at 18;
  // the trailing " // note" adds 8 bytes, reaching 26; the newline goes into the leading trivia of
  // `bar`.
  Tree tree = parse("  foo(1, x) { $0 } // note\nbar");
  FunctionCallExpr call = firstCall(tree);
  ASSERT_TRUE(call);
  EXPECT_TRUE(call->isExpr());
  EXPECT_TRUE(call->parent()->isStmt());
  EXPECT_FALSE(call->isDecl() || call->isType() || call->isPattern());
  EXPECT_EQ(call.calledExpression()->trimmedText(), "foo");
  EXPECT_EQ(call.arguments().size(), 2u);
  EXPECT_EQ(call.arguments()[1].expression()->trimmedText(), "x");
  std::string labels;
  for (LabeledExpr argument : call.arguments()) labels += argument.expression()->trimmedText();
  EXPECT_EQ(labels, "1x");
  EXPECT_TRUE(call.trailingClosure());
  EXPECT_TRUE(call.additionalTrailingClosures().empty());
  EXPECT_EQ(call->parent()->kind(), NodeKind::ExpressionStmt);
  // A child's index in its parent equals the numeric value of its slot enum, so slots address
  // children directly.
  EXPECT_EQ(call.arguments()->indexInParent(), static_cast<std::uint32_t>(FunctionCallExpr::Slot::arguments));

  Token* foo = call->firstToken();
  EXPECT_EQ(foo->tokenText(), "foo");
  // A token's position counts from the start of its leading trivia, which is why `foo` is at 0 and
  // not 2.
  EXPECT_EQ(foo->position(), 0u);
  EXPECT_EQ(call->positionAfterSkippingLeadingTrivia(), 2u);
  Token* brace = call->lastToken();
  EXPECT_EQ(brace->tokenText(), "}");
  EXPECT_EQ(call->endPositionBeforeTrailingTrivia(), 18u);
  EXPECT_EQ(call->endPosition(), 26u);
  EXPECT_EQ(brace->nextToken()->tokenText(), "bar");
  EXPECT_EQ(brace->nextToken()->previousToken(), brace);
  EXPECT_TRUE(brace->trailingTrivia().containsComment());
  EXPECT_FALSE(brace->trailingTrivia().containsNewline());
  EXPECT_TRUE(brace->nextToken()->leadingTrivia().containsNewline());
  EXPECT_EQ(call->trimmedText(), "foo(1, x) { $0 }");
}

TEST(TreeApiTest, SkipsMissingTokensOnRequest) {
  // The closing parenthesis is absent, so the parser inserts a missing token after `1`, and `x`
  // ends up outside the call.
  Tree tree = parse("f(1\nx");
  FunctionCallExpr call = firstCall(tree);
  Token* one = call.arguments()[0].expression()->firstToken();
  EXPECT_TRUE(one->nextToken()->isMissing());
  EXPECT_EQ(one->nextToken(true)->tokenText(), "x");
  EXPECT_EQ(call->lastPresentToken(), one);
}

TEST(TreeApiTest, ConvertsOffsetsToLinesAndUtf8Columns) {
  // Offsets: "ab" is 0-1, "\r\n" 2-3, "é" takes bytes 4-5, space 6, "=" 7, " 1" 8-9, a lone "\r"
  // 10, "x" 11, "\n" 12.
  SourceLocationConverter converter("a.swift", std::string_view("ab\r\né = 1\rx\n"));
  auto at = [&](std::uint32_t offset) {
    SourceLocation location = converter.location(offset);
    return std::to_string(location.line) + ":" + std::to_string(location.column);
  };
  EXPECT_EQ(at(0), "1:1");
  EXPECT_EQ(at(3), "1:4");
  EXPECT_EQ(at(4), "2:1");
  // Columns count UTF-8 bytes: "é" fills columns 1 and 2, so "=" lands in column 4.
  EXPECT_EQ(at(7), "2:4");
  // A lone "\r" also ends a line.
  EXPECT_EQ(at(11), "3:1");
  EXPECT_EQ(at(1000), "4:1");
  EXPECT_EQ(converter.location(0).fileName, "a.swift");
}

// Records pre-visits and post-visits of calls, a pre-visit for closures without descending, and
// every token's text.
struct KindRecorder : SyntaxVisitor {
  std::vector<std::string> events;
  VisitAction visit(FunctionCallExpr) override {
    events.push_back("call");
    return VisitAction::visitChildren;
  }
  void visitPost(FunctionCallExpr) override { events.push_back("/call"); }
  VisitAction visit(ClosureExpr) override {
    events.push_back("closure");
    return VisitAction::skipChildren;
  }
  VisitAction visit(Token* token) override {
    events.push_back(std::string(token->tokenText()));
    return VisitAction::visitChildren;
  }
};

TEST(TreeApiTest, VisitsInSourceOrderAndSkipsOnRequest) {
  Tree tree = parse("f(g()) { h() }");
  KindRecorder recorder;
  recorder.walk(tree.root());
  // The trailing closure belongs to the outer call, so "/call" follows "closure"; `h()` never
  // appears because closure children are skipped; the final "" is the empty end-of-file token.
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"call", "f", "(", "call", "g", "(", ")", "/call", ")",
                                                       "closure", "/call", ""}));
}

// Renames `a` to `b` and keeps string literals as they are.
struct Renamer : SyntaxRewriter {
  using SyntaxRewriter::SyntaxRewriter;
  int literalsKept = 0;
  // Returning nullptr lets the kind-specific visit run; returning the node keeps the string
  // literal whole, so the interpolated `a` inside it is not renamed.
  Node* visitAny(Node* node) override {
    if (!node->is(NodeKind::StringLiteralExpr)) return nullptr;
    ++literalsKept;
    return node;
  }
  Node* visit(DeclReferenceExpr reference) override {
    Token* name = reference.baseName();
    // Returning the reference unchanged keeps the original node in place.
    if (name->tokenText() != "a") return reference;
    // The replacement is "bb", one byte longer than "a", so every later position shifts by one;
    // the original trivia is copied over.
    Token* renamed = tree().makeToken(name->tokenKind(), name->leadingTrivia().text(), "bb",
                                      name->trailingTrivia().text());
    // withChild yields a node with the slot replaced; its ancestors are then rebuilt by the
    // rewrite.
    return tree().withChild(reference, DeclReferenceExpr::Slot::baseName, renamed);
  }
  // Moves a comment from after `=` to before it.
  Node* visit(AssignmentExpr assignment) override {
    Token* equal = assignment.equal();
    Token* moved = tree().withTrivia(equal, "/* set */ ", " ");
    return tree().withChild(assignment, AssignmentExpr::Slot::equal, moved);
  }
};

TEST(TreeApiTest, RewritesIntoTheSameArena) {
  Tree tree = parse("let x = a + \"a\\(a)\"\nprint(a)\ny = 1");
  Node* oldRoot = tree.root();
  Renamer renamer(tree);
  tree.setRoot(renamer.rewrite(tree.root()));
  EXPECT_NE(tree.root(), oldRoot);
  EXPECT_EQ(tree.root()->text(), "let x = bb + \"a\\(a)\"\nprint(bb)\ny /* set */ = 1");
  EXPECT_EQ(renamer.literalsKept, 1);
  // Seven steps back from end-of-file pass `1`, `=`, `y`, `)`, `bb` and `(` to reach `print`.
  Token* print = tree.root()
                     ->lastToken()
                     ->previousToken()
                     ->previousToken()
                     ->previousToken()
                     ->previousToken()
                     ->previousToken()
                     ->previousToken()
                     ->previousToken();
  EXPECT_EQ(print->tokenText(), "print");
  // The first line is now 20 bytes ("let x = bb + " plus the 7-byte literal); the newline at 20 is
  // print's leading trivia, so its text starts at 21, one later than before the rename.
  EXPECT_EQ(print->textPosition(), 21u);
  // Six parent steps: reference, call, expression statement, block item, item list, then the new
  // root, so rebuilt parent links point into the new tree.
  EXPECT_EQ(print->parent()->parent()->parent()->parent()->parent()->parent(), tree.root());
}

// Only the nodes on the way from a change to the root are rebuilt; the children around a changed one keep
// their place, and a subtree without a change is kept whole.
TEST(TreeApiTest, RebuildsOnlyThePathToAChange) {
  Tree tree = parse("f(c, a, d)\ng(c)\n");
  // Returns the children of the first child of the given kind; such a child must exist, since the
  // search result is dereferenced unchecked.
  auto childrenOf = [](const Node* node, NodeKind kind) {
    auto slot = std::ranges::find_if(node->children(), [&](Node* child) { return child && child->is(kind); });
    return (*slot)->children();
  };
  auto items = [&](Node* root) { return childrenOf(root, NodeKind::CodeBlockItemList); };
  auto arguments = [&](Node* item) {
    // From the first token `f`, two parent steps reach the function call.
    return childrenOf(item->firstToken()->parent()->parent(), NodeKind::LabeledExprList);
  };
  // Pointers are copied before the rewrite so node identity can be compared afterwards.
  std::vector<Node*> itemsBefore(items(tree.root()).begin(), items(tree.root()).end());
  std::vector<Node*> argumentsBefore(arguments(itemsBefore[0]).begin(), arguments(itemsBefore[0]).end());
  Renamer renamer(tree);
  tree.setRoot(renamer.rewrite(tree.root()));
  EXPECT_EQ(tree.root()->text(), "f(c, bb, d)\ng(c)\n");
  auto itemsAfter = items(tree.root());
  ASSERT_EQ(itemsAfter.size(), 2u);
  EXPECT_NE(itemsAfter[0], itemsBefore[0]);
  EXPECT_EQ(itemsAfter[1], itemsBefore[1]);
  auto argumentsAfter = arguments(itemsAfter[0]);
  ASSERT_EQ(argumentsAfter.size(), 3u);
  EXPECT_EQ(argumentsAfter[0], argumentsBefore[0]);
  EXPECT_NE(argumentsAfter[1], argumentsBefore[1]);
  EXPECT_EQ(argumentsAfter[2], argumentsBefore[2]);
}

// Records the kind of each call's parent after the call's arguments were rewritten.
struct CallParentRecorder : Renamer {
  using Renamer::Renamer;
  std::vector<NodeKind> parents;
  Node* visit(FunctionCallExpr call) override {
    // NodeKind::Token marks a call that has no parent.
    parents.push_back(call->parent() ? call->parent()->kind() : NodeKind::Token);
    return call;
  }
};

TEST(TreeApiTest, RebuiltNodeStillSeesItsAncestors) {
  Tree tree = parse("x = f(a)\n");
  CallParentRecorder recorder(tree);
  tree.setRoot(recorder.rewrite(tree.root()));
  EXPECT_EQ(tree.root()->text(), "x /* set */ = f(bb)\n");
  // The single call sits in the unfolded expression sequence and still has that parent after its
  // argument was rewritten.
  EXPECT_EQ(recorder.parents, std::vector<NodeKind>{NodeKind::ExprList});
}

// Counts the infix expressions it is handed, as a narrowed rewriter.
struct InfixCounter : SyntaxRewriter {
  explicit InfixCounter(Tree& tree) : SyntaxRewriter(tree) {
    // Static storage keeps the array alive after the constructor returns.
    static constexpr NodeKind kinds[] = {NodeKind::InfixOperatorExpr};
    handleOnly(kinds);
  }
  int seen = 0;
  Node* visit(InfixOperatorExpr node) override {
    ++seen;
    return node;
  }
};

// Children are pushed in order and popped last-first, so the order is not source order; both
// compared lists come from this function, so they only need to agree.
std::vector<std::uint32_t> positionsInPreorder(const Node* root) {
  std::vector<std::uint32_t> positions;
  std::vector<const Node*> stack{root};
  while (!stack.empty()) {
    const Node* node = stack.back();
    stack.pop_back();
    positions.push_back(node->position());
    // Null children are empty optional slots and are skipped.
    for (Node* child : node->children())
      if (child) stack.push_back(child);
  }
  return positions;
}

// The parser places nodes as it builds them; missing tokens and empty lists, which have no text to say where
// they are, must end up where a full walk would put them, however deep the nodes without text nest.
TEST(TreeApiTest, ParserPlacesNodesWithoutTextLikeAFullWalk) {
  // Truncated inputs that leave missing tokens and empty lists, some nested several levels deep.
  const char* sources[] = {
      "",
      "  \n",
      "func f(",
      "let x = ",
      "if { }",
      "class A: { func }",
      "@",
      "x.",
      "foo(a:, b:)",
      "[1,",
      "switch x { case }",
      "\"\\(",
      "#if\n",
      "let (a, ) = ",
      "struct S<",
      "extension {",
      "f { (",
      "a ? : ",
      "@attr(\n) var",
      "case let .x(",
  };
  for (const char* source : sources) {
    Tree tree = parse(source);
    std::vector<std::uint32_t> built = positionsInPreorder(tree.root());
    // Recomputes every position with a full walk, overwriting those the parser set while building.
    assignPositions(tree.root());
    EXPECT_EQ(built, positionsInPreorder(tree.root())) << source;
    // verifyTree returns an empty string when it finds no problem.
    EXPECT_EQ(verifyTree(*tree.root()), "") << source;
  }
}

struct InfixVisitCounter : SyntaxVisitor {
  int seen = 0;
  VisitAction visit(InfixOperatorExpr) override {
    ++seen;
    return VisitAction::visitChildren;
  }
};

// Folding puts infix expressions where the parser left sequences, deep inside closures, interpolations and
// other operands: a rewriter that passes over subtrees without its kinds must still reach every one.
TEST(TreeApiTest, NarrowedRewriterReachesEveryNodeOfItsKinds) {
  Tree tree(std::string_view{});
  testing::firstItemOutline(
      "let v = f { a + g(b * [c - d].map { $0 ?? e }) } + \"\\(x == y)\" as Any + (z ? 1 : 2)\n", tree);
  ASSERT_EQ(verifyTree(*tree.root()), "");
  InfixVisitCounter expected;
  expected.walk(tree.root());
  InfixCounter counter(tree);
  counter.rewrite(tree.root());
  EXPECT_EQ(counter.seen, expected.seen);
  // The source holds at least six binary operators, so the bound fails if both walks find too few.
  EXPECT_GE(counter.seen, 6);
}

// Hands over the calls it reaches while entering only subtrees that hold a closure.
struct CallsHoldingClosures : SyntaxRewriter {
  explicit CallsHoldingClosures(Tree& tree) : SyntaxRewriter(tree) {
    static constexpr NodeKind handled[] = {NodeKind::FunctionCallExpr};
    static constexpr NodeKind entered[] = {NodeKind::ClosureExpr};
    handleOnly(handled);
    enterOnlyHolding(entered);
  }
  std::vector<std::string> seen;
  Node* visit(FunctionCallExpr node) override {
    seen.push_back(node.calledExpression()->trimmedText());
    return node;
  }
};

// A call holding a closure is reached however deep the closure sits; a call without one, even inside such a
// call, is passed over.
TEST(TreeApiTest, RewriterEntersOnlySubtreesHoldingItsKinds) {
  // `f(a)` holds no closure; `h(b)` sits inside a closure but holds none itself; `p(q)` likewise.
  Tree tree = parse("f(a)\ng { h(b) }\nk(m(n { }), p(q))\n");
  CallsHoldingClosures rewriter(tree);
  rewriter.rewrite(tree.root());
  // Inner calls are handed over before the calls that contain them: `n`, then `m`, then `k`.
  EXPECT_EQ(rewriter.seen, (std::vector<std::string>{"g", "n", "m", "k"}));
}

// Records the hooks the walk calls: calls are visited and finished, tokens only visited; the call to `s`
// keeps its children to itself.
struct NarrowedWalkRecorder : SyntaxVisitor {
  NarrowedWalkRecorder() {
    NodeKindSet visited, finished;
    // NodeKindSet is indexed by the numeric value of a node kind.
    visited.set(static_cast<std::size_t>(NodeKind::Token))
        .set(static_cast<std::size_t>(NodeKind::FunctionCallExpr));
    finished.set(static_cast<std::size_t>(NodeKind::FunctionCallExpr));
    visitOnly(visited, finished);
  }
  std::vector<std::string> events;
  VisitAction dispatchVisit(Node* node) override {
    events.push_back(node->isToken() ? node->trimmedText() : "call");
    // Skipping the children of `s(b)` drops its tokens but still runs its post-visit.
    return node->trimmedText().starts_with("s(") ? VisitAction::skipChildren : VisitAction::visitChildren;
  }
  void dispatchVisitPost(Node* node) override { events.push_back("end " + node->trimmedText()); }
};

TEST(TreeApiTest, NarrowedVisitorWalksIntoNodesItDoesNotVisit) {
  Tree tree = parse("f(a)\ns(b)\n");
  NarrowedWalkRecorder recorder;
  recorder.walk(tree.root());
  // Nodes outside the visited set are still walked through, so tokens inside the reference nodes
  // are reached; the final "" is end-of-file.
  EXPECT_EQ(recorder.events,
            (std::vector<std::string>{"call", "f", "(", "a", ")", "end f(a)", "call", "end s(b)", ""}));
}

TEST(TreeApiTest, DumpsKindsChildNamesTokensAndTrivia) {
  // The missing ")" is dumped as <missing>, the comment trails `x`, and the newline becomes
  // end-of-file leading trivia.
  Tree tree = parse("f(x // c\n");
  std::ostringstream out;
  dumpTree(*tree.root(), out);
  // Each level indents two spaces, list elements are labelled by index, an empty list is still
  // printed, and an absent trailing closure slot does not appear.
  EXPECT_EQ(out.str(),
            "SourceFile\n"
            "  statements: CodeBlockItemList\n"
            "    [0]: CodeBlockItem\n"
            "      item: ExpressionStmt\n"
            "        expression: FunctionCallExpr\n"
            "          calledExpression: DeclReferenceExpr\n"
            "            baseName: identifier \"f\"\n"
            "          leftParen: leftParen \"(\"\n"
            "          arguments: LabeledExprList\n"
            "            [0]: LabeledExpr\n"
            "              expression: DeclReferenceExpr\n"
            "                baseName: identifier \"x\" trailing=[spaces(1), lineComment(\"// c\")]\n"
            "          rightParen: rightParen <missing>\n"
            "          additionalTrailingClosures: MultipleTrailingClosureElementList\n"
            "  endOfFile: endOfFile \"\" leading=[newlines(1)]\n");
}

}  // namespace
}  // namespace tresslo::syntax
