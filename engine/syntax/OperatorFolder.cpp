/*
 * Folds each flat SequenceExpr, whose first child lists operands and operators in turn, into
 * nested expression nodes by operator precedence. foldOperators walks the tree once to collect the
 * sequences inner-first, then hands each one to a single OperatorFolder. The folder's fold runs an
 * operator-precedence stack: operands_ and operators_ grow as the list is read, and reduce merges
 * the top operator with the two top operands through combine. Anything the table cannot order is
 * reported through the optional handler and folded to the left.
 */
#include "syntax/OperatorFolder.h"

#include <vector>

namespace tresslo::syntax {

namespace {

class OperatorFolder {
 public:
  // The folder keeps references to all three arguments, so it must not outlive them; foldOperators
  // keeps it as a local.
  OperatorFolder(Tree& tree, const OperatorTable& table, const FoldErrorHandler& onError)
      : tree_(tree), table_(table), onError_(onError) {}

  // Folds one sequence into a single expression node.
  Node* fold(Node* sequence) {
    // Operands sit at even indices and operators at odd ones, so elements[0] seeds the operand
    // stack.
    auto elements = sequence->child(0)->children();
    operands_.clear();
    operators_.clear();
    operands_.push_back(elements[0]);
    // Steps two at a time, so an operator is read together with the operand after it. Trace of `a
    // + b * c`, with a table where multiplication is higher: `+` is pushed with b. At `*`,
    // foldsFirst(+, *) is false, so `*` and c are pushed too. The final loop then builds b * c,
    // then a + (b * c).
    for (std::size_t i = 1; i + 1 < elements.size(); i += 2) {
      Pending incoming{elements[i], groupOf(elements[i])};
      while (!operators_.empty() && foldsFirst(operators_.back(), incoming)) reduce();
      if (isCast(incoming.operatorNode)) {
        // A cast's right side is the type written after it and nothing more:
        // `1 as UInt << b` is `(1 as UInt) << b`.
        operands_.back() = combine(operands_.back(), incoming.operatorNode, elements[i + 1]);
        continue;
      }
      operators_.push_back(incoming);
      operands_.push_back(elements[i + 1]);
    }
    while (!operators_.empty()) reduce();
    return operands_.back();
  }

 private:
  // An operator waiting on the stack, with its group looked up once; group is null when groupOf
  // found none.
  struct Pending {
    Node* operatorNode;
    const PrecedenceGroup* group;
  };

  // Assignment, ternary, arrow and cast nodes get fixed group names. A binary operator is looked
  // up by its token's spelling, and an unknown spelling is reported. Any other kind, or a group
  // name the table lacks, gives null without a report.
  const PrecedenceGroup* groupOf(Node* operatorNode) {
    std::string_view groupName;
    switch (operatorNode->kind()) {
      case NodeKind::AssignmentExpr:
        groupName = "AssignmentPrecedence";
        break;
      case NodeKind::UnresolvedTernaryExpr:
        groupName = "TernaryPrecedence";
        break;
      case NodeKind::ArrowExpr:
        groupName = "FunctionArrowPrecedence";
        break;
      case NodeKind::UnresolvedAsExpr:
      case NodeKind::UnresolvedIsExpr:
        groupName = "CastingPrecedence";
        break;
      case NodeKind::BinaryOperatorExpr: {
        std::string_view spelling = asToken(operatorNode->child(0))->tokenText();
        const PrecedenceGroup* group = table_.groupOfOperator(spelling);
        if (!group)
          report(FoldError::Kind::unknownOperator, operatorNode,
                 "unknown operator '" + std::string(spelling) + "'");
        return group;
      }
      default:
        return nullptr;
    }
    return table_.precedenceGroup(groupName);
  }

  // A null group on either side, a reported conflict, or a shared left-associative group all fold
  // left. A shared right-associative group keeps the left operator pending, so `a = b = c` in such
  // a group becomes `a = (b = c)`.
  bool foldsFirst(const Pending& left, const Pending& right) {
    if (!left.group || !right.group) return true;
    switch (table_.relation(*left.group, *right.group)) {
      case PrecedenceRelation::higher:
        return true;
      case PrecedenceRelation::lower:
        return false;
      case PrecedenceRelation::same:
        if (left.group->associativity == Associativity::right) return false;
        if (left.group->associativity == Associativity::none) {
          report(FoldError::Kind::nonAssociativeOperators, right.operatorNode,
                 "adjacent operators are in non-associative precedence group '" + left.group->name + "'");
        }
        return true;
      case PrecedenceRelation::unrelated:
        report(FoldError::Kind::incomparableOperators, right.operatorNode,
               "adjacent operators are in unordered precedence groups '" + left.group->name + "' and '" +
                   right.group->name + "'");
        return true;
    }
    return true;
  }

  // Pops one operator and its right operand, then replaces the left operand in place with the
  // combined node.
  void reduce() {
    Node* operatorNode = operators_.back().operatorNode;
    operators_.pop_back();
    Node* right = operands_.back();
    operands_.pop_back();
    Node* left = operands_.back();
    operands_.back() = combine(left, operatorNode, right);
  }

  // Ternary and cast operators arrive as nodes carrying their own children, which are spliced in
  // beside the operands. Any other operator node becomes the middle child of an InfixOperatorExpr.
  Node* combine(Node* left, Node* operatorNode, Node* right) {
    switch (operatorNode->kind()) {
      case NodeKind::UnresolvedTernaryExpr:
        return tree_.makeNode(NodeKind::TernaryExpr, {left, operatorNode->child(0), operatorNode->child(1),
                                                      operatorNode->child(2), right});
      case NodeKind::UnresolvedAsExpr:
        return tree_.makeNode(NodeKind::AsExpr,
                              {left, operatorNode->child(0), operatorNode->child(1), typeOf(right)});
      case NodeKind::UnresolvedIsExpr:
        return tree_.makeNode(NodeKind::IsExpr, {left, operatorNode->child(0), typeOf(right)});
      default:
        return tree_.makeNode(NodeKind::InfixOperatorExpr, {left, operatorNode, right});
    }
  }

  static bool isCast(Node* operatorNode) {
    return operatorNode->is(NodeKind::UnresolvedAsExpr) || operatorNode->is(NodeKind::UnresolvedIsExpr);
  }

  // A type written after `as` or `is` arrives wrapped in a TypeExpr; the cast nodes take the inner
  // type.
  static Node* typeOf(Node* operand) { return operand->is(NodeKind::TypeExpr) ? operand->child(0) : operand; }

  // An empty handler drops the error; folding continues either way.
  void report(FoldError::Kind kind, Node* operatorNode, std::string message) {
    if (onError_) onError_(FoldError{kind, operatorNode, std::move(message)});
  }

  Tree& tree_;
  const OperatorTable& table_;
  const FoldErrorHandler& onError_;
  std::vector<Node*> operands_;
  std::vector<Pending> operators_;
};

}  // namespace

void foldOperators(Tree& tree, const OperatorTable& table, const FoldErrorHandler& onError) {
  if (!tree.root()) return;
  // Collect sequences children-first, so inner sequences are folded before
  // the sequences that contain them; iterative for very deep trees. Subtrees
  // whose kind summary rules out a sequence are passed over.
  constexpr KindSummary sequenceKind = kindSummaryOf(NodeKind::SequenceExpr);
  // Relies on each node's summary of the kinds below it, so subtrees holding no SequenceExpr are
  // never entered.
  auto mayHoldSequence = [](const Node* node) { return node && (node->subtreeKinds() & sequenceKind) != 0; };
  std::vector<Node*> sequences;
  // The flag marks an entry pushed back for output after its children, not for expansion.
  std::vector<std::pair<Node*, bool>> stack;
  if (mayHoldSequence(tree.root())) stack.push_back({tree.root(), false});
  while (!stack.empty()) {
    auto [node, expanded] = stack.back();
    stack.pop_back();
    if (expanded) {
      sequences.push_back(node);
      continue;
    }
    // Pushed before the children, so it pops after all of them; a sequence nested in another
    // reaches `sequences` first.
    if (node->is(NodeKind::SequenceExpr)) stack.push_back({node, true});
    for (Node* child : node->children()) {
      if (mayHoldSequence(child)) stack.push_back({child, false});
    }
  }
  OperatorFolder folder(tree, table, onError);
  for (Node* sequence : sequences) {
    Node* parent = sequence->parent();
    std::uint32_t index = sequence->indexInParent();
    // Because inner sequences are folded first, the outer sequence's element list already holds
    // each folded inner node when its own turn comes.
    tree.replaceChildInPlace(parent, index, folder.fold(sequence));
  }
}

}  // namespace tresslo::syntax
