/*
 * Exercises the rule framework with small rules declared here. The CRTP bases LintRule and
 * FormatRule give each class its name, kind and handled node kinds, and a RuleSet yields the types
 * in name order. runRules drives one pipeline over a source under a map of enablements and returns
 * the text and findings as Rule@line:column: message. The tests cover how visits continue or skip,
 * how ignore directives, selections and a missing finding consumer change a run, where findings
 * anchor, and the syntax helpers.
 */
#include <gtest/gtest.h>

#include "RuleTestSupport.h"
#include "rules/LintPipeline.h"
#include "rules/SyntaxHelpers.h"

namespace tresslo {
namespace {

using namespace syntax;
using testing::Pipeline;
using testing::runRules;
using Findings = std::vector<std::string>;

// Reports every function with its full name and how many functions this instance has seen, which shows that
// one instance serves the whole walk.
class NamesFunctions final : public LintRule<NamesFunctions> {
 public:
  using LintRule::LintRule;
  static constexpr NodeKind handledKinds[] = {NodeKind::FunctionDecl};

  // The pre-increment makes the first report #1. In the lint test, a() gets #1 and foo() gets #2,
  // which shows the count lives on across the walk. fullFunctionName joins argument labels, not
  // parameter names, giving a(_:y:).
  VisitAction visit(FunctionDecl node) override {
    std::string message = rules::fullFunctionName(node);
    message.append(" #").append(std::to_string(++seen_));
    diagnose({message}, node);
    return VisitAction::visitChildren;
  }

 private:
  int seen_ = 0;
};

// Reports structures and functions, and skips what is inside a structure.
class SkipsStructMembers final : public LintRule<SkipsStructMembers> {
 public:
  using LintRule::LintRule;
  static constexpr NodeKind handledKinds[] = {NodeKind::StructDecl, NodeKind::FunctionDecl};

  // skipChildren keeps only this rule out of the struct's body, so it never reports a() while
  // NamesFunctions does.
  VisitAction visit(StructDecl node) override {
    diagnose({"struct"}, node);
    return VisitAction::skipChildren;
  }
  VisitAction visit(FunctionDecl node) override {
    // Reports the bare name token, such as 'foo', unlike NamesFunctions' full name.
    diagnose({std::string(node.name()->tokenText())}, node);
    return VisitAction::visitChildren;
  }
};

// Renames every identifier `foo` to `bar`.
class RenamesFoo final : public FormatRule<RenamesFoo> {
 public:
  using FormatRule::FormatRule;
  static constexpr NodeKind handledKinds[] = {NodeKind::Token};

  // Returning the same token leaves the tree unchanged. The replacement copies both trivia texts,
  // so spaces and comments around the name survive. The finding is raised on the old token, at 1:6
  // in 'func foo() {}'.
  Node* visit(Token* token) override {
    if (token->tokenText() != "foo") return token;
    diagnose({"rename"}, token);
    return tree().makeToken(token->tokenKind(), token->leadingTrivia().text(), "bar",
                            token->trailingTrivia().text());
  }
};

// Takes the name of a rule of the rule list, which makes it opt-in.
class Borrowed final : public LintRule<Borrowed> {
 public:
  using LintRule::LintRule;
  // With ruleName set, the type reports this name and, as the RuleType test checks, becomes
  // opt-in.
  static constexpr std::string_view ruleName = "NeverForceUnwrap";
  static constexpr NodeKind handledKinds[] = {NodeKind::SourceFile};
};

// The set is built once, on the first call. The types go in unsorted, yet types() yields them by
// name.
const RuleSet& testRules() {
  static const RuleSet set(
      {&ruleType<SkipsStructMembers>(), &ruleType<RenamesFoo>(), &ruleType<NamesFunctions>()});
  return set;
}

// Enablements are keyed by rule name; a rule absent from the map stays off.
const RuleEnablements allOn{{"NamesFunctions", true}, {"RenamesFoo", true}, {"SkipsStructMembers", true}};

// ruleType<T>() returns one object per class. Its name, category description, opt-in flag and kind
// all derive from the class and its base.
TEST(RuleType, NameOptInKindAndIdentityComeFromTheClass) {
  const RuleType& names = ruleType<NamesFunctions>();
  EXPECT_EQ(&names, &ruleType<NamesFunctions>());
  EXPECT_EQ(names.name, "NamesFunctions");
  EXPECT_EQ(names.category.description(), "NamesFunctions");
  EXPECT_FALSE(names.isOptIn);
  EXPECT_EQ(names.kind, RuleKind::LintOnly);
  EXPECT_EQ(ruleType<RenamesFoo>().kind, RuleKind::Rewriting);
  EXPECT_EQ(ruleType<Borrowed>().name, "NeverForceUnwrap");
  EXPECT_TRUE(ruleType<Borrowed>().isOptIn);

  std::vector<std::string_view> order;
  for (const RuleType* type : testRules().types()) order.push_back(type->name);
  EXPECT_EQ(order, (std::vector<std::string_view>{"NamesFunctions", "RenamesFoo", "SkipsStructMembers"}));
}

// Every engine rule needs a registry entry with the same name and kind. It must be opt-in exactly
// when that entry is not enabled by default.
TEST(RuleSet, EngineRulesFollowTheRuleList) {
  for (const RuleType* type : RuleSet::engine().types()) {
    auto entry = std::ranges::find(RuleRegistry::rules, type->name, &RuleDescriptor::name);
    ASSERT_NE(entry, RuleRegistry::rules.end()) << type->name;
    EXPECT_EQ(type->kind, entry->kind) << type->name;
    EXPECT_EQ(type->isOptIn, !entry->enabledByDefault) << type->name;
  }
}

// A rewriting rule's walk enters only the subtrees whose kind summary shares a bit with its kinds: a bit
// shared with other kinds sends it into subtrees that hold none of its nodes.
TEST(RuleSet, RewritingRulesLookForKindsWithSummaryBitsOfTheirOwn) {
  for (const RuleType* type : RuleSet::engine().types()) {
    if (type->kind != RuleKind::Rewriting) continue;
    for (NodeKind kind : type->handledKinds) {
      // Casting each index below nodeKindCount relies on node kinds being numbered densely from
      // zero.
      for (std::size_t index = 0; index < nodeKindCount; ++index) {
        auto other = static_cast<NodeKind>(index);
        if (other == kind) continue;
        EXPECT_EQ(kindSummaryOf(other) & kindSummaryOf(kind), 0u)
            << type->name << ": " << nodeKindName(kind) << " shares its bit with " << nodeKindName(other);
      }
    }
  }
}

// Lint also runs rewriting rules, for findings only: RenamesFoo reports at 4:6 while the text
// stays. At the shared node 4:1, NamesFunctions reports before SkipsStructMembers, in name order.
TEST(LintPipeline, RunsTheRulesOfEachKindInNameOrderWithoutChangingTheTree) {
  const std::string source = "struct S {\n  func a(_ x: Int, y z: Int) {}\n}\nfunc foo() {}\n";
  auto run = runRules(Pipeline::lint, source, testRules(), allOn);
  EXPECT_EQ(run.text, source);
  // The structure's members are skipped by SkipsStructMembers only; after the structure it runs again.
  EXPECT_EQ(run.findings, (Findings{"SkipsStructMembers@1:1: struct", "NamesFunctions@2:3: a(_:y:) #1",
                                    "NamesFunctions@4:1: foo() #2", "SkipsStructMembers@4:1: foo",
                                    "RenamesFoo@4:6: rename"}));
}

TEST(RulePipelines, ConfigurationDecidesWhichRulesRun) {
  const std::string source = "func foo() {}\n";
  struct Case {
    const char* name;
    RuleEnablements enablements;
    Findings lintFindings;
    std::string formatted;
  };
  // Each case runs through both pipelines. Lint findings show which rules ran, and the format text
  // shows whether a rewrite applied.
  const Case cases[] = {
      {"empty map", {}, {}, source},
      {"unknown names ignored, missing ones off",
       {{"NamesFunctions", true}, {"NoSuchRule", true}},
       {"NamesFunctions@1:1: foo() #1"},
       source},
      {"switched off", {{"NamesFunctions", false}, {"RenamesFoo", false}}, {}, source},
      {"rewriting rule on", {{"RenamesFoo", true}}, {"RenamesFoo@1:6: rename"}, "func bar() {}\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(runRules(Pipeline::lint, source, testRules(), c.enablements).findings, c.lintFindings)
        << c.name;
    EXPECT_EQ(runRules(Pipeline::format, source, testRules(), c.enablements).text, c.formatted) << c.name;
  }
}

TEST(RulePipelines, IgnoreDirectiveSilencesOnlyItsStatement) {
  const std::string source = "func a() {}\n// tresslo-ignore: NamesFunctions\nfunc b() {}\nfunc c() {}\n";
  // c() gets #2, not #3. The directive keeps NamesFunctions from visiting b() at all rather than
  // only dropping its finding.
  EXPECT_EQ(runRules(Pipeline::lint, source, testRules(), {{"NamesFunctions", true}}).findings,
            (Findings{"NamesFunctions@1:1: a() #1", "NamesFunctions@4:1: c() #2"}));

  // A refused node keeps the rewriting rule out of its whole subtree.
  const std::string rewrite = "let x = foo\n// tresslo-ignore\nfunc f() { foo() }\nlet y = foo\n";
  // A bare tresslo-ignore covers every rule, so foo in f's body stays while both other foo tokens
  // are renamed and reported.
  auto run = runRules(Pipeline::format, rewrite, testRules(), allOn);
  EXPECT_EQ(run.text, "let x = bar\n// tresslo-ignore\nfunc f() { foo() }\nlet y = bar\n");
  EXPECT_EQ(run.findings, (Findings{"RenamesFoo@1:9: rename", "RenamesFoo@4:9: rename"}));
}

TEST(FormatPipeline, SelectionThatMissesPartOfTheFileChangesNothing) {
  const std::string source = "let x = foo\nlet y = foo\n";
  auto partial =
      runRules(Pipeline::format, source, testRules(), allOn, Selection::fromOffsetRanges({{0, 12}}));
  EXPECT_EQ(partial.text, source);
  EXPECT_TRUE(partial.findings.empty());
  auto whole = runRules(Pipeline::format, source, testRules(), allOn, Selection::fromOffsetRanges({{0, 24}}));
  EXPECT_EQ(whole.text, "let x = bar\nlet y = bar\n");
}

TEST(FormatPipeline, OutputDoesNotDependOnAFindingConsumer) {
  const std::string source = "let foo = foo + 1\n";
  auto with = runRules(Pipeline::format, source, testRules(), allOn);
  // The final false runs without a finding consumer. No findings come back, yet the text is
  // renamed exactly as in the run with one, which reports two.
  auto without = runRules(Pipeline::format, source, testRules(), allOn, Selection::infinite(), false);
  EXPECT_EQ(with.text, "let bar = bar + 1\n");
  EXPECT_EQ(without.text, with.text);
  EXPECT_EQ(with.findings.size(), 2u);
  EXPECT_TRUE(without.findings.empty());
}

// Writes every identifier `a` out at length, which moves everything after it.
class LengthensA final : public FormatRule<LengthensA> {
 public:
  using FormatRule::FormatRule;
  static constexpr NodeKind handledKinds[] = {NodeKind::Token};

  // Each `a` grows by 39 bytes. 'let a = a' holds two, so every later statement starts 78 bytes
  // further on than written.
  Node* visit(Token* token) override {
    if (token->tokenText() != "a") return token;
    return tree().makeToken(token->tokenKind(), token->leadingTrivia().text(), std::string(40, 'a'),
                            token->trailingTrivia().text());
  }
};

// An ignore directive names a statement of the file as written; a rule that runs after another one has
// rewritten (and lengthened) the text before it must still leave that statement alone, and only it.
TEST(FormatPipeline, RuleAfterARewriteHonoursIgnoreDirectivesWhereWritten) {
  // LengthensA sorts before RenamesFoo, so RenamesFoo walks a tree whose offsets have already
  // moved. The directive must still cover 'let y' alone, with or without a consumer.
  static const RuleSet rules({&ruleType<LengthensA>(), &ruleType<RenamesFoo>()});
  const RuleEnablements on{{"LengthensA", true}, {"RenamesFoo", true}};
  const std::string source = "let a = a\nlet x = foo\n// tresslo-ignore: RenamesFoo\nlet y = foo\nlet z = foo\n";
  const std::string a(40, 'a');
  const std::string expected = "let " + a + " = " + a +
                               "\nlet x = bar\n// tresslo-ignore: RenamesFoo\nlet y = foo\nlet z = bar\n";
  for (bool withConsumer : {true, false})
    EXPECT_EQ(runRules(Pipeline::format, source, rules, on, Selection::infinite(), withConsumer).text, expected);
}

// Reports at the three anchors of the first variable declaration, and once without a node.
class ReportsAnchors final : public LintRule<ReportsAnchors> {
 public:
  using LintRule::LintRule;
  static constexpr NodeKind handledKinds[] = {NodeKind::VariableDecl};

  // Trivia pieces count from zero. leadingTrivia(2) is the newline after '// c', at 2:5.
  // trailingTrivia(1) is '// d' after the space, at 3:11. The note at context.location(0) lands at
  // 1:1, and a null node yields a finding without position.
  VisitAction visit(VariableDecl node) override {
    diagnose({"start"}, node);
    diagnose({"leading 2"}, node, FindingAnchor::leadingTrivia(2));
    diagnose({"trailing 1"}, node, FindingAnchor::trailingTrivia(1), {{{"see here"}, context.location(0)}});
    diagnose({"nowhere"}, nullptr);
    return VisitAction::skipChildren;
  }
};

TEST(Diagnose, PlacesFindingsAtTheirAnchor) {
  static const RuleSet rules({&ruleType<ReportsAnchors>()});
  // Leading trivia: newline, "// c", newline; the declaration's text ends at column 10 of line 3.
  auto run = runRules(Pipeline::lint, "\n// c\nlet x = 1 // d\n", rules, {{"ReportsAnchors", true}});
  EXPECT_EQ(run.findings,
            (Findings{"ReportsAnchors@3:1: start", "ReportsAnchors@2:5: leading 2",
                      "ReportsAnchors@3:11: trailing 1 (note@1:1: see here)", "ReportsAnchors: nowhere"}));
}

// setImportsXCTest checks every import, even one after code, and a declaration import of
// XCTest.XCTestCase counts. A module merely starting with XCTest does not count, and neither does
// a variable named XCTest.
TEST(SyntaxHelpers, ImportsXCTestWherever) {
  struct Case {
    const char* source;
    XCTestImportState expected;
  };
  const Case cases[] = {
      {"import Foundation\nfunc f() {}\nimport XCTest\n", XCTestImportState::importsXCTest},
      {"import class XCTest.XCTestCase\n", XCTestImportState::importsXCTest},
      {"import XCTestExtras\n", XCTestImportState::doesNotImportXCTest},
      {"let XCTest = 1\n", XCTestImportState::doesNotImportXCTest},
  };
  for (const auto& c : cases) {
    std::string source = c.source;
    Tree tree = frontend::parse(source, {}, std::nullopt, {});
    Context context = frontend::makeContext({}, {}, tree, source, std::nullopt, Selection::infinite());
    rules::setImportsXCTest(context, tree.root());
    EXPECT_EQ(context.importsXCTest, c.expected) << c.source;
  }

  // A decided state stays.
  std::string source = "import XCTest\n";
  Tree tree = frontend::parse(source, {}, std::nullopt, {});
  Context context = frontend::makeContext({}, {}, tree, source, std::nullopt, Selection::infinite());
  // A state set before the call is kept: the file imports XCTest, yet the preset
  // doesNotImportXCTest survives.
  context.importsXCTest = XCTestImportState::doesNotImportXCTest;
  rules::setImportsXCTest(context, tree.root());
  EXPECT_EQ(context.importsXCTest, XCTestImportState::doesNotImportXCTest);
}

// The first function declaration of a source and, when present, the last token of its body.
struct FirstFunction {
  // Members initialize in declaration order, so source must stay declared above tree, because
  // parse reads source.
  explicit FirstFunction(std::string text)
      : source(std::move(text)), tree(frontend::parse(source, {}, std::nullopt, {})) {
    // function is assigned only while it is still empty, so the first statement whose first child
    // is a FunctionDecl wins.
    for (Node* item : tree.sourceFile().statements().node()->children())
      if (!function) function = viewOf<FunctionDecl>(item->child(0));
  }
  std::string source;
  Tree tree;
  FunctionDecl function;
};

TEST(SyntaxHelpers, FunctionNamesModifiersAndTests) {
  struct Case {
    const char* source;
    const char* fullName;
    const char* accessLevel;
    bool isStatic;
    bool isTest;
  };
  // The access level is the modifier's token text, or empty when there is none; with both open and
  // public, the expected level is 'public'. static or class counts as static. isInTestFunction,
  // asked from the body's last token, accepts @Test and @Testing.Test but not @Other.Test.
  const Case cases[] = {
      {"func f(_ a: Int, b c: Int) {}", "f(_:b:)", "", false, false},
      {"open static public func g() {}", "g()", "public", true, false},
      {"@Test private func h(x: Int) { let y = 1 }", "h(x:)", "private", false, true},
      {"@Testing.Test(\"name\") fileprivate func i() { let y = 1 }", "i()", "fileprivate", false, true},
      {"@Other.Test package func j() { let y = 1 }", "j()", "package", false, false},
  };
  for (const auto& c : cases) {
    FirstFunction parsed(c.source);
    ASSERT_TRUE(parsed.function) << c.source;
    EXPECT_EQ(rules::fullFunctionName(parsed.function), c.fullName);
    auto modifier = rules::accessLevelModifier(parsed.function.modifiers());
    EXPECT_EQ(modifier ? modifier.name()->tokenText() : "", c.accessLevel) << c.source;
    EXPECT_EQ(rules::hasModifier(parsed.function.modifiers(), {"static", "class"}), c.isStatic) << c.source;
    EXPECT_EQ(rules::isInTestFunction(parsed.function.node()->lastToken()), c.isTest) << c.source;
  }
}

}  // namespace
}  // namespace tresslo
