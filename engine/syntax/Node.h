#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "syntax/Trivia.h"

namespace tresslo::syntax {

enum class TokenKind : std::uint16_t {
#define TOKEN(name, spelling) name,
#include "syntax/TokenKinds.def"
#define KEYWORD(name, reserved) kw_##name,
#include "syntax/Keywords.def"
};

std::string_view tokenKindName(TokenKind kind);
bool isKeyword(TokenKind kind);

enum class NodeKind : std::uint16_t {
  Token,
#define NODE(kind, category) kind,
#define COLLECTION(kind, category, element) kind,
#include "syntax/NodeKinds.def"
};

// How many node kinds there are, Token included.
inline constexpr std::size_t nodeKindCount = 1  // Token
#define NODE(kind, category) +1
#define COLLECTION(kind, category, element) +1
#include "syntax/NodeKinds.def"
    ;

enum class NodeCategory : std::uint8_t { Token, Syntax, Decl, Stmt, Expr, Type, Pattern };

std::string_view nodeKindName(NodeKind kind);
NodeCategory nodeCategory(NodeKind kind);
bool isCollection(NodeKind kind);
// Names of the children of a layout node kind, in slot order (empty for
// collections and tokens).
std::span<const char* const> childNames(NodeKind kind);
// Whether a layout node's slot must hold a node; optional slots may be null.
bool isChildRequired(NodeKind kind, std::uint32_t index);

// The node kinds a subtree holds, summarised in one word. A walk that wants some kinds passes over a subtree
// whose summary shares no bit with theirs; a shared bit only costs it a look.
using KindSummary = std::uint64_t;

namespace detail {

// The kinds the rewriting walks look for (the format rules' handled kinds and those their changes need, the
// comment mover's infix expressions, the operator folder's sequences). Each has a bit of its own, so that a
// walk looking for one of them enters only the subtrees that hold it.
inline constexpr NodeKind kindsWalksLookFor[] = {
    NodeKind::AccessorBlock, NodeKind::AssignmentExpr, NodeKind::BinaryOperatorExpr, NodeKind::ClassDecl,
    NodeKind::ClosureExpr, NodeKind::ClosureSignature, NodeKind::CodeBlock, NodeKind::CodeBlockItemList,
    NodeKind::ConditionElement, NodeKind::DeinitializerDecl, NodeKind::EnumDecl, NodeKind::ExtensionDecl,
    NodeKind::ForStmt, NodeKind::FunctionCallExpr, NodeKind::FunctionDecl, NodeKind::FunctionParameter,
    NodeKind::FunctionSignature, NodeKind::FunctionType, NodeKind::GenericArgumentClause,
    NodeKind::GenericSpecializationExpr, NodeKind::GuardStmt, NodeKind::IdentifierType, NodeKind::IfExpr,
    NodeKind::InfixOperatorExpr, NodeKind::InitializerDecl, NodeKind::IntegerLiteralExpr,
    NodeKind::MatchingPatternCondition, NodeKind::MemberBlock, NodeKind::MemberBlockItemList,
    NodeKind::PatternBinding, NodeKind::PrecedenceGroupDecl, NodeKind::ProtocolDecl, NodeKind::RepeatStmt,
    NodeKind::SequenceExpr, NodeKind::SourceFile, NodeKind::StructDecl, NodeKind::SubscriptDecl,
    NodeKind::SwitchCaseItem, NodeKind::SwitchCaseLabel, NodeKind::SwitchCaseList, NodeKind::SwitchExpr,
    NodeKind::TupleType, NodeKind::TypeAliasDecl, NodeKind::VariableDecl, NodeKind::WhileStmt,
};

// Then the kinds found nearly everywhere in real code, most frequent first (counted over a few hundred files
// of libraries, tests and apps), as long as bits are left: a walk looking for a kind that shares a bit is then
// not sent into every statement or call. The other kinds share the last bits. The token kind has bit 0.
inline constexpr NodeKind frequentKinds[] = {
    NodeKind::DeclReferenceExpr, NodeKind::CodeBlockItem, NodeKind::MemberAccessExpr, NodeKind::AttributeList,
    NodeKind::ExpressionStmt, NodeKind::CodeBlockItemList, NodeKind::DeclModifierList,
    NodeKind::LabeledExprList, NodeKind::LabeledExpr, NodeKind::MultipleTrailingClosureElementList,
    NodeKind::IdentifierType, NodeKind::FunctionCallExpr, NodeKind::CodeBlock, NodeKind::MemberBlockItem,
    NodeKind::InfixOperatorExpr, NodeKind::IdentifierPattern, NodeKind::IntegerLiteralExpr,
    NodeKind::VariableDecl, NodeKind::PatternBindingList, NodeKind::PatternBinding, NodeKind::InitializerClause,
    NodeKind::TryExpr, NodeKind::DeclModifier, NodeKind::BinaryOperatorExpr, NodeKind::ConditionElement,
    NodeKind::ConditionElementList, NodeKind::MemberType, NodeKind::TypeAnnotation, NodeKind::ReturnStmt,
    NodeKind::StringSegment, NodeKind::IfExpr, NodeKind::StringLiteralSegmentList, NodeKind::StringLiteralExpr,
    NodeKind::FunctionParameterList, NodeKind::FunctionParameterClause, NodeKind::FunctionSignature,
    NodeKind::AssignmentExpr, NodeKind::SwitchCase, NodeKind::FunctionParameter, NodeKind::BooleanLiteralExpr,
    NodeKind::ExpressionPattern, NodeKind::FunctionDecl, NodeKind::SwitchCaseItem, NodeKind::SwitchCaseLabel,
    NodeKind::SwitchCaseItemList, NodeKind::ClosureExpr, NodeKind::InheritedType,
};

inline constexpr unsigned sharedSummaryBits = 8;
static_assert(std::size(kindsWalksLookFor) < 64 - sharedSummaryBits,
              "a kind the walks look for lacks a bit of its own");

constexpr std::array<KindSummary, nodeKindCount> makeKindSummaries() {
  std::array<KindSummary, nodeKindCount> summaries{};
  summaries[0] = 1;
  unsigned bit = 1;
  const unsigned firstShared = 64 - sharedSummaryBits;
  auto giveOwnBit = [&](NodeKind kind) {
    auto& summary = summaries[static_cast<std::size_t>(kind)];
    if (summary == 0 && bit < firstShared) summary = KindSummary{1} << bit++;
  };
  for (NodeKind kind : kindsWalksLookFor) giveOwnBit(kind);
  for (NodeKind kind : frequentKinds) giveOwnBit(kind);
  unsigned next = 0;
  for (auto& summary : summaries)
    if (summary == 0) summary = KindSummary{1} << (firstShared + next++ % sharedSummaryBits);
  return summaries;
}

inline constexpr std::array<KindSummary, nodeKindCount> kindSummaries = makeKindSummaries();

}  // namespace detail

constexpr KindSummary kindSummaryOf(NodeKind kind) { return detail::kindSummaries[static_cast<std::size_t>(kind)]; }

class Token;

// A node of the syntax tree. Nodes live in their tree's arena; a node's
// identity is its address. Offsets are UTF-8 byte offsets into the tree's text.
class Node {
 public:
  NodeKind kind() const { return kind_; }
  NodeCategory category() const { return nodeCategory(kind_); }
  bool is(NodeKind kind) const { return kind_ == kind; }
  bool isToken() const { return kind_ == NodeKind::Token; }
  bool isDecl() const { return category() == NodeCategory::Decl; }
  bool isStmt() const { return category() == NodeCategory::Stmt; }
  bool isExpr() const { return category() == NodeCategory::Expr; }
  bool isType() const { return category() == NodeCategory::Type; }
  bool isPattern() const { return category() == NodeCategory::Pattern; }
  bool isCollection() const { return syntax::isCollection(kind_); }

  Node* parent() const { return parent_; }
  std::uint32_t indexInParent() const { return indexInParent_; }

  std::uint32_t childCount() const;
  // The kinds of this node and of every node below it (a superset, after in-place replacements).
  KindSummary subtreeKinds() const;
  Node* child(std::uint32_t index) const { return index < childCount() ? children()[index] : nullptr; }
  std::span<Node* const> children() const;

  // First and last token, present or missing; null for a node without tokens.
  Token* firstToken() const;
  Token* lastToken() const;
  // The same, skipping missing tokens.
  Token* firstPresentToken() const;
  Token* lastPresentToken() const;

  // Start of the leading trivia / of the first token's text.
  std::uint32_t position() const { return offset_; }
  std::uint32_t positionAfterSkippingLeadingTrivia() const;
  // End of the last token's text / of the trailing trivia.
  std::uint32_t endPositionBeforeTrailingTrivia() const;
  std::uint32_t endPosition() const { return offset_ + length_; }
  std::uint32_t totalLength() const { return length_; }

  // The source text of the node, trivia included, or without the outer trivia.
  std::string text() const;
  std::string trimmedText() const;
  void appendText(std::string& out) const;

 protected:
  Node(NodeKind kind) : kind_(kind) {}
  Node(NodeKind kind, std::uint32_t offset, std::uint32_t length)
      : kind_(kind), offset_(offset), length_(length) {}

  NodeKind kind_;
  std::uint16_t tokenKind_ = 0;
  std::uint32_t indexInParent_ = 0;
  Node* parent_ = nullptr;
  std::uint32_t offset_ = 0;
  std::uint32_t length_ = 0;

  friend class Tree;
  friend void assignPositions(Node* root, std::uint32_t offset);
};

// A leaf: one Swift token with its trivia. A missing token stands for one that
// the source lacks: it has no text and no trivia.
class Token : public Node {
 public:
  TokenKind tokenKind() const { return static_cast<TokenKind>(tokenKind_); }
  bool isPresent() const { return fullText_ != nullptr; }
  bool isMissing() const { return fullText_ == nullptr; }

  std::string_view tokenText() const {
    return isPresent()
               ? std::string_view(fullText_ + leadingLength_, length_ - leadingLength_ - trailingLength_)
               : std::string_view();
  }
  Trivia leadingTrivia() const {
    return Trivia(isPresent() ? std::string_view(fullText_, leadingLength_) : std::string_view());
  }
  Trivia trailingTrivia() const {
    return Trivia(isPresent() ? std::string_view(fullText_ + length_ - trailingLength_, trailingLength_)
                              : std::string_view());
  }
  std::string_view fullText() const {
    return isPresent() ? std::string_view(fullText_, length_) : std::string_view();
  }

  std::uint32_t textPosition() const { return offset_ + leadingLength_; }
  std::uint32_t textEndPosition() const { return offset_ + length_ - trailingLength_; }

  // Neighbouring tokens in source order, optionally skipping missing ones.
  Token* previousToken(bool skipMissing = false) const;
  Token* nextToken(bool skipMissing = false) const;

  // A word the tree never reads: the layout stream files what it holds for the token under it while it walks.
  std::uint32_t layoutMark = 0;

 private:
  Token() : Node(NodeKind::Token) {}

  const char* fullText_ = nullptr;
  std::uint32_t leadingLength_ = 0;
  std::uint32_t trailingLength_ = 0;

  friend class Tree;
};

// A layout node or collection; its children follow it in the arena.
class InteriorNode : public Node {
 private:
  InteriorNode(NodeKind kind, std::uint32_t count, std::uint32_t offset, std::uint32_t length,
               KindSummary kinds)
      : Node(kind, offset, length), childCount_(count), subtreeKinds_(kinds) {}
  Node** slots() { return reinterpret_cast<Node**>(this + 1); }
  Node* const* slots() const { return reinterpret_cast<Node* const*>(this + 1); }

  std::uint32_t childCount_;
  KindSummary subtreeKinds_ = 0;

  friend class Node;
  friend class Tree;
};

inline std::uint32_t Node::childCount() const {
  return isToken() ? 0 : static_cast<const InteriorNode*>(this)->childCount_;
}

// Where a node's text lay in the source its tree was parsed from. After a rewrite, positions are those of the
// new text; this places the node by the first and last of its tokens that were lexed from `parsedSource` (a
// rewriter's new tokens were not). Nothing for a node that kept none.
struct ParsedRange {
  std::uint32_t start;      // of the leading trivia
  std::uint32_t textStart;  // of the first token's text
  std::uint32_t end;        // of the trailing trivia
};
std::optional<ParsedRange> parsedRange(const Node& node, std::string_view parsedSource);

inline KindSummary Node::subtreeKinds() const {
  return isToken() ? kindSummaryOf(NodeKind::Token) : static_cast<const InteriorNode*>(this)->subtreeKinds_;
}

inline std::span<Node* const> Node::children() const {
  if (isToken()) return {};
  auto* interior = static_cast<const InteriorNode*>(this);
  return {interior->slots(), interior->childCount_};
}

inline Token* asToken(Node* node) { return node && node->isToken() ? static_cast<Token*>(node) : nullptr; }

}  // namespace tresslo::syntax
