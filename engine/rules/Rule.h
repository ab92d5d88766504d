#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Context.h"
#include "tresslo/Finding.h"
#include "tresslo/RuleRegistry.h"
#include "syntax/SyntaxRewriter.h"
#include "syntax/SyntaxVisitor.h"

namespace tresslo {

class Rule;
struct RuleType;

// The category of a rule's findings; its description is the rule's name.
class RuleBasedFindingCategory final : public FindingCategorizing {
 public:
  explicit RuleBasedFindingCategory(const RuleType& ruleType) : ruleType(ruleType) {}
  std::string_view description() const override;

  const RuleType& ruleType;
};

// Where on a node a finding is placed: the start of a leading or trailing trivia piece, or the node's first
// token.
struct FindingAnchor {
  enum class Kind : std::uint8_t { leadingTrivia, trailingTrivia, start };

  static FindingAnchor leadingTrivia(std::uint32_t index) { return {Kind::leadingTrivia, index}; }
  static FindingAnchor trailingTrivia(std::uint32_t index) { return {Kind::trailingTrivia, index}; }
  static FindingAnchor start() { return {Kind::start, 0}; }

  Kind kind = Kind::start;
  std::uint32_t index = 0;
};

// Everything the pipelines know about one rule type. One object per type and process; its address is the
// type's identity, and it carries the rule's name, so it doubles as the rule name cache.
struct RuleType {
  RuleType(std::string_view name, bool isOptIn, RuleKind kind, std::span<const syntax::NodeKind> handledKinds,
           std::unique_ptr<Rule> (*make)(Context&, syntax::Tree&))
      : name(name), isOptIn(isOptIn), kind(kind), handledKinds(handledKinds), make(make), category(*this) {}
  RuleType(const RuleType&) = delete;
  RuleType& operator=(const RuleType&) = delete;

  std::string_view name;
  bool isOptIn;
  RuleKind kind;
  // The node kinds whose handlers the lint pipeline calls.
  std::span<const syntax::NodeKind> handledKinds;
  std::unique_ptr<Rule> (*make)(Context&, syntax::Tree&);
  RuleBasedFindingCategory category;
};

// What every rule shares: the run's context, its own type, and reporting findings.
class Rule {
 public:
  virtual ~Rule() = default;
  Rule(const Rule&) = delete;
  Rule& operator=(const Rule&) = delete;

  const RuleType& ruleType() const { return type_; }
  std::string_view ruleName() const { return type_.name; }

  // Runs the rule's own handler for a node of one of its handled kinds, as the lint pipeline does; answers
  // whether the rule wants the node's children.
  virtual syntax::VisitAction handle(syntax::Node* node) = 0;

  Context& context;

 protected:
  Rule(Context& context, const RuleType& type) : context(context), type_(type) {}

  // Reports one finding of this rule about `node` (none: a finding without location).
  void diagnose(Finding::Message message, const syntax::Node* node,
                FindingAnchor anchor = FindingAnchor::start(), std::vector<Finding::Note> notes = {}) const;

  // Whether this rule may act on the node (selection, ignore directives, configuration).
  bool ruleApplies(const syntax::Node& node) const { return context.ruleApplies(type_.name, node); }

 private:
  const RuleType& type_;
};

// A rewriting rule. Its any-node hook refuses a node where the rule does not apply, which keeps the rule out
// of the node's whole subtree; the handlers of the kinds it cares about return the replacement of their node.
class SyntaxFormatRule : public Rule, public syntax::SyntaxRewriter {
 public:
  syntax::VisitAction handle(syntax::Node* node) final;

 protected:
  SyntaxFormatRule(Context& context, syntax::Tree& tree, const RuleType& type)
      : Rule(context, type),
        syntax::SyntaxRewriter(tree),
        appliesEverywhere_(context.ruleAppliesEverywhere(type.name)) {
    // A rule's handlers are those of its handled kinds, and the walk need not ask where it applies when it
    // applies everywhere: each rule's pass costs little more than the walk over the tree.
    handleOnly(type.handledKinds);
    if (appliesEverywhere_) skipVisitAny();
  }

  syntax::Node* visitAny(syntax::Node* node) override {
    return appliesEverywhere_ || ruleApplies(*node) ? nullptr : node;
  }

 private:
  // Decided once per run: asking node by node cost more than most rules' own work.
  const bool appliesEverywhere_;
};

// A rule that only reports. It is a walker too, for rules that look into a subtree themselves.
class SyntaxLintRule : public Rule, public syntax::SyntaxVisitor {
 public:
  syntax::VisitAction handle(syntax::Node* node) final;

 protected:
  SyntaxLintRule(Context& context, syntax::Tree&, const RuleType& type) : Rule(context, type) {}
};

namespace detail {

// The unqualified name of a type, taken from the compiler's spelling of this function's signature.
template <class T>
constexpr std::string_view unqualifiedTypeName() {
  std::string_view signature = __PRETTY_FUNCTION__;
  auto end = signature.rfind(']');
  auto start = signature.rfind("T = ", end) + 4;
  std::string_view name = signature.substr(start, end - start);
  end = name.find_first_of(";<");
  if (end != std::string_view::npos) name = name.substr(0, end);
  auto colons = name.rfind("::");
  return colons == std::string_view::npos ? name : name.substr(colons + 2);
}

}  // namespace detail

// The one `RuleType` of the rule class `R`, built on first use. A rule class derives from one of the two base
// classes, has a constructor taking (Context&, syntax::Tree&), and declares next to its handlers
//   static constexpr syntax::NodeKind handledKinds[] = {...};
// Its name is the class's unqualified name unless it declares `static constexpr std::string_view ruleName`;
// it is opt-in when the rule list turns it off by default.
template <class R>
const RuleType& ruleType() {
  static_assert(std::is_base_of_v<SyntaxFormatRule, R> || std::is_base_of_v<SyntaxLintRule, R>);
  static const RuleType type = [] {
    constexpr std::string_view name = [] {
      if constexpr (requires { R::ruleName; }) {
        return std::string_view(R::ruleName);
      } else {
        return detail::unqualifiedTypeName<R>();
      }
    }();
    auto make = [](Context& context, syntax::Tree& tree) -> std::unique_ptr<Rule> {
      return std::make_unique<R>(context, tree);
    };
    return RuleType(name, RuleRegistry::isOptIn(name),
                    std::is_base_of_v<SyntaxFormatRule, R> ? RuleKind::Rewriting : RuleKind::LintOnly,
                    std::span<const syntax::NodeKind>(R::handledKinds), make);
  }();
  return type;
}

// The bases of concrete rules, which pass the rule's own type to the shared base:
//   class NoBlockComments final : public LintRule<NoBlockComments> { using LintRule::LintRule; ... };
//
// A format rule whose handlers change and report only nodes holding certain kinds, the handled node's own
// included, may declare them, and its walk enters only the subtrees that hold one:
//   static constexpr syntax::NodeKind changesOnlyHolding[] = {...};
template <class Self>
class FormatRule : public SyntaxFormatRule {
 public:
  FormatRule(Context& context, syntax::Tree& tree)
      : SyntaxFormatRule(context, tree, tresslo::ruleType<Self>()) {
    if constexpr (requires { Self::changesOnlyHolding; }) enterOnlyHolding(Self::changesOnlyHolding);
  }
};

template <class Self>
class LintRule : public SyntaxLintRule {
 public:
  LintRule(Context& context, syntax::Tree& tree) : SyntaxLintRule(context, tree, tresslo::ruleType<Self>()) {}
};

}  // namespace tresslo
