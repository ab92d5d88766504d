/*
 * Tests for operator folding. Each source is parsed, its flat operator sequences are folded into a
 * nested tree using an OperatorTable, and the result is checked through a parenthesized rendering
 * of the first expression. folded() also checks that folding never changes the source text, and it
 * can collect FoldError reports from the callback. The tests use the standard table, copies of it
 * extended with addPrecedenceGroup or addInfixOperator, and relation() queries between groups.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SyntaxTestSupport.h"

namespace tresslo::syntax {
namespace {

// Reaches the expression through a fixed chain of child indices, so it only works for sources
// whose first item has the layout used by the cases here.
Node* firstExpression(Tree& tree) { return tree.root()->child(1)->child(0)->child(0)->child(0); }

// Holds only the error kind and the operator's text, so the tests can compare them once the tree
// is gone.
struct ReportedError {
  FoldError::Kind kind;
  std::string operatorText;
};

// errors is optional. When it is null, errors reported during folding are dropped.
std::string folded(std::string_view source, const OperatorTable& table,
                   std::vector<ReportedError>* errors = nullptr) {
  Tree tree = parse(source);
  foldOperators(tree, table, [&](const FoldError& error) {
    if (errors) errors->push_back({error.kind, error.operatorNode->trimmedText()});
  });
  // Folding must only regroup nodes, so the text of the tree has to match the source exactly.
  EXPECT_EQ(tree.root()->text(), source);
  return testing::parenthesized(firstExpression(tree));
}

TEST(OperatorFolderTest, FoldsByTheStandardPrecedenceGroups) {
  const std::pair<const char*, const char*> cases[] = {
      {"a + b * c", "(a + (b * c))"},
      {"a * b + c", "((a * b) + c)"},
      {"a - b - c", "((a - b) - c)"},
      {"a ?? b ?? c", "(a ?? (b ?? c))"},
      {"x = y = z", "(x = (y = z))"},
      {"a ? b : c ? d : e", "(a ? b : (c ? d : e))"},
      {"a && b || c && d", "((a && b) || (c && d))"},
      {"x as? Int ?? 0", "((x as? Int) ?? 0)"},
      {"a ... b + c", "(a ... (b + c))"},
      {"x += a << 2 & m", "(x += ((a << 2) & m))"},
      {"a == b && c is D", "((a == b) && (c is D))"},
      {"t = a > b ? a + 1 : b", "(t = ((a > b) ? (a + 1) : b))"},
      {"f = (Int) -> Int", "(f = ((Int) -> Int))"},
      // A cast takes only its type: an operator that binds tighter follows the cast, not the type.
      {"1 as UInt << b", "((1 as UInt) << b)"},
      {"1 is T + b", "((1 is T) + b)"},
      {"x + 1 as! T * c", "(((x + 1) as! T) * c)"},
      {"a ?? b as T", "(a ?? (b as T))"},
  };
  for (auto [source, expected] : cases)
    EXPECT_EQ(folded(source, OperatorTable::standard()), expected) << source;
}

// When the table cannot decide, folding still finishes by grouping to the left and reports exactly
// one error for the operator involved.
TEST(OperatorFolderTest, FallsBackToTheLeftWhenTheTableHasNoAnswer) {
  std::vector<ReportedError> errors;
  EXPECT_EQ(folded("a <=> b + c", OperatorTable::standard(), &errors), "((a <=> b) + c)");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].kind, FoldError::Kind::unknownOperator);
  EXPECT_EQ(errors[0].operatorText, "<=>");

  errors.clear();
  // Two uses of a non-associative operator side by side are reported, and then grouped to the left
  // anyway.
  EXPECT_EQ(folded("a == b == c", OperatorTable::standard(), &errors), "((a == b) == c)");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].kind, FoldError::Kind::nonAssociativeOperators);

  OperatorTable table = OperatorTable::standard();
  // An operator added to the DefaultPrecedence group has no relation to
  // LogicalDisjunctionPrecedence, so the pair is reported as incomparable.
  table.addInfixOperator("<>", "DefaultPrecedence");
  errors.clear();
  EXPECT_EQ(folded("a <> b || c", table, &errors), "((a <> b) || c)");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].kind, FoldError::Kind::incomparableOperators);
}

TEST(OperatorFolderTest, UsesGroupsAddedToTheTable) {
  OperatorTable table = OperatorTable::standard();
  // The new group is right-associative and ranked above multiplication, so "**" binds tighter than
  // "*" and chains from the right.
  table.addPrecedenceGroup(
      {"ExponentiationPrecedence", Associativity::right, false, {"MultiplicationPrecedence"}, {}});
  table.addInfixOperator("**", "ExponentiationPrecedence");
  EXPECT_EQ(folded("a * b ** c ** d", table), "(a * (b ** (c ** d)))");
}

TEST(OperatorFolderTest, RelatesGroupsThroughHigherAndLowerEdgesTransitively) {
  OperatorTable table = OperatorTable::standard();
  // The pipe group is declared only as higher than ternary and lower than logical disjunction. Its
  // relations to assignment and multiplication must follow from those edges through the standard
  // groups.
  table.addPrecedenceGroup(
      {"PipePrecedence", Associativity::left, false, {"TernaryPrecedence"}, {"LogicalDisjunctionPrecedence"}});
  table.addInfixOperator("|>", "PipePrecedence");
  const PrecedenceGroup& pipe = *table.precedenceGroup("PipePrecedence");
  const PrecedenceGroup& assignment = *table.precedenceGroup("AssignmentPrecedence");
  const PrecedenceGroup& multiplication = *table.precedenceGroup("MultiplicationPrecedence");
  EXPECT_EQ(table.relation(pipe, assignment), PrecedenceRelation::higher);
  EXPECT_EQ(table.relation(pipe, multiplication), PrecedenceRelation::lower);
  EXPECT_EQ(table.relation(multiplication, pipe), PrecedenceRelation::higher);
  // A group compared with itself is reported as the same precedence, not as higher or lower.
  EXPECT_EQ(table.relation(pipe, pipe), PrecedenceRelation::same);
  // A copy of a group, not one of the table's own, is found by its name.
  PrecedenceGroup copy = pipe;
  EXPECT_EQ(table.relation(copy, assignment), PrecedenceRelation::higher);
  // "||" binds tighter than "|>" through the lower-than edge, and "*" binds tighter through the
  // chain of standard groups.
  EXPECT_EQ(folded("x = a || b |> c * d", table), "(x = ((a || b) |> (c * d)))");
}

TEST(OperatorFolderTest, FoldsNestedSequencesAndKeepsPositions) {
  // Operator sequences appear inside call arguments, inside a closure body and inside an array
  // literal, so folding has to reach nested expressions, not only the top-level one.
  Tree tree = parse("let v = f(a + b, { x in x * 2 + 1 }) - [c ? d : e]");
  foldOperators(tree, OperatorTable::standard());
  std::string shape = testing::outline(tree.root());
  // After folding, the outline must contain no SequenceExpr and no Unresolved nodes anywhere in
  // the tree.
  EXPECT_EQ(shape.find("SequenceExpr"), std::string::npos) << shape;
  EXPECT_EQ(shape.find("Unresolved"), std::string::npos) << shape;
  // Every token still sits where its text starts in the source.
  for (Token* token = tree.root()->firstToken(); token; token = token->nextToken()) {
    // The absolute position and total length of each token, trivia included, must still select
    // that token's full text from the source after nodes have moved.
    EXPECT_EQ(tree.source().substr(token->position(), token->totalLength()), token->fullText());
  }
}

}  // namespace
}  // namespace tresslo::syntax
