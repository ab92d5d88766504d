/*
 * Tests that the parser builds the expected tree shape for each construct, written as the outline
 * of the first item after operator folding. expectShapes runs every case through the outline
 * helper and checks four things: the outline, that the tree text reproduces the source, that
 * verifyTree finds nothing, and that every diagnostic is an editor placeholder. One table covers
 * each construct family. A second table covers readings that depend on whitespace. Separate tests
 * check a long else-if chain and a data file of valid code, which must parse with no diagnostics
 * at all.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <span>

#include "SyntaxTestSupport.h"
#include "syntax/TreeVerifier.h"

namespace tresslo::syntax {
namespace {

using testing::firstItemOutline;

// Pairs a source with the full outline expected for its first item.
struct ShapeCase {
  const char* source;
  const char* expected;
};

// Takes a span so tables of any size can be passed without copying.
void expectShapes(std::span<const ShapeCase> cases) {
  for (const ShapeCase& shape : cases) {
    // A fresh empty tree for each case, filled by the outline helper, so no parse state is shared
    // between cases.
    Tree tree(std::string_view{});
    // The source is streamed into any failure so the broken row can be found in the large tables.
    EXPECT_EQ(firstItemOutline(shape.source, tree), shape.expected) << shape.source;
    // The text check runs on every case, so no shape can pass while dropping or duplicating bytes.
    EXPECT_EQ(tree.root()->text(), shape.source);
    // The verifier returns an empty string when the tree's structure holds together. Any other
    // string describes the problem and is shown in the failure.
    EXPECT_EQ(verifyTree(*tree.root()), "") << shape.source;
    // Diagnostics are allowed only for editor placeholders. Any other message fails the case and
    // is printed next to its source.
    for (const Diagnostic& diagnostic : tree.diagnostics()) {
      EXPECT_TRUE(diagnostic.isEditorPlaceholder()) << shape.source << ": " << diagnostic.message;
    }
  }
}

// One line per construct family: the outline of the first item after folding.
TEST(ParserTest, ParsesEachConstructIntoItsShape) {
  // In the outline, each node prints as Kind(children) with token text inline. Operator sequences
  // appear already folded, as InfixOperatorExpr with BinaryOperatorExpr or AssignmentExpr in the
  // middle. Some rows depend on line breaks. After "return" on its own line, an indented
  // expression is still read as the returned value. A following "let" line is not, so that row
  // yields only ReturnStmt(return). A ".b" on the next line keeps extending the expression.
  const ShapeCase cases[] = {
      {"import Foundation.NSString",
       "ImportDecl(import ImportPathComponentList(ImportPathComponent(Foundation .) ImportPathComponent(NSString)))"},
      {"@testable import struct Foo.Bar",
       "ImportDecl(AttributeList(Attribute(@ IdentifierType(testable))) import struct ImportPathComponentList(ImportPathComponent(Foo .) ImportPathComponent(Bar)))"},
      {"let a: Int = 1, b = 2",
       "VariableDecl(let PatternBindingList(PatternBinding(IdentifierPattern(a) TypeAnnotation(: IdentifierType(Int)) InitializerClause(= IntegerLiteralExpr(1)) ,) PatternBinding(IdentifierPattern(b) InitializerClause(= IntegerLiteralExpr(2)))))"},
      {"var x: Int { get set }",
       "VariableDecl(var PatternBindingList(PatternBinding(IdentifierPattern(x) TypeAnnotation(: IdentifierType(Int)) AccessorBlock({ AccessorDeclList(AccessorDecl(get) AccessorDecl(set)) }))))"},
      {"var y: Int = 0 { willSet { print(newValue) } didSet {} }",
       "VariableDecl(var PatternBindingList(PatternBinding(IdentifierPattern(y) TypeAnnotation(: IdentifierType(Int)) InitializerClause(= IntegerLiteralExpr(0)) AccessorBlock({ AccessorDeclList(AccessorDecl(willSet CodeBlock({ CodeBlockItemList(CodeBlockItem(ExpressionStmt(FunctionCallExpr(DeclReferenceExpr(print) ( LabeledExprList(LabeledExpr(DeclReferenceExpr(newValue))) ))))) })) AccessorDecl(didSet CodeBlock({ }))) }))))"},
      {"var z: Int { return 1 }",
       "VariableDecl(var PatternBindingList(PatternBinding(IdentifierPattern(z) TypeAnnotation(: IdentifierType(Int)) AccessorBlock({ CodeBlockItemList(CodeBlockItem(ReturnStmt(return IntegerLiteralExpr(1)))) }))))"},
      {"private(set) lazy var w = [Int]()",
       "VariableDecl(DeclModifierList(DeclModifier(private DeclModifierDetail(( set ))) DeclModifier(lazy)) var PatternBindingList(PatternBinding(IdentifierPattern(w) InitializerClause(= FunctionCallExpr(ArrayExpr([ ArrayElementList(ArrayElement(DeclReferenceExpr(Int))) ]) ( ))))))"},
      {"typealias Handler<T> = (T) async throws(MyError) -> Void where T: Sendable",
       "TypeAliasDecl(typealias Handler GenericParameterClause(< GenericParameterList(GenericParameter(T)) >) TypeInitializerClause(= FunctionType(( TupleTypeElementList(TupleTypeElement(IdentifierType(T))) ) EffectSpecifiers(async ThrowsClause(throws ( IdentifierType(MyError) ))) ReturnClause(-> IdentifierType(Void)))) GenericWhereClause(where GenericRequirementList(GenericRequirement(ConformanceRequirement(IdentifierType(T) : IdentifierType(Sendable))))))"},
      {"func f<each T, let N: Int>(_ a: inout Int, b c: String = \"x\", d: Int...) async rethrows -> some Collection<Int> where T: P {}",
       "FunctionDecl(func f GenericParameterClause(< GenericParameterList(GenericParameter(each T ,) GenericParameter(let N : IdentifierType(Int))) >) FunctionSignature(FunctionParameterClause(( FunctionParameterList(FunctionParameter(_ a : AttributedType(TypeSpecifierList(TypeSpecifier(inout)) IdentifierType(Int)) ,) FunctionParameter(b c : IdentifierType(String) InitializerClause(= StringLiteralExpr(\" StringLiteralSegmentList(StringSegment(x)) \")) ,) FunctionParameter(d : IdentifierType(Int) ...)) )) EffectSpecifiers(async ThrowsClause(rethrows)) ReturnClause(-> SomeOrAnyType(some IdentifierType(Collection GenericArgumentClause(< GenericArgumentList(GenericArgument(IdentifierType(Int))) >))))) GenericWhereClause(where GenericRequirementList(GenericRequirement(ConformanceRequirement(IdentifierType(T) : IdentifierType(P))))) CodeBlock({ }))"},
      {"init?<T>(value: T) throws {}",
       "InitializerDecl(init ? GenericParameterClause(< GenericParameterList(GenericParameter(T)) >) FunctionSignature(FunctionParameterClause(( FunctionParameterList(FunctionParameter(value : IdentifierType(T))) )) EffectSpecifiers(ThrowsClause(throws))) CodeBlock({ }))"},
      {"deinit {}",
       "DeinitializerDecl(deinit CodeBlock({ }))"},
      {"subscript(index: Int) -> Element { get { items[index] } set { items[index] = newValue } }",
       "SubscriptDecl(subscript FunctionParameterClause(( FunctionParameterList(FunctionParameter(index : IdentifierType(Int))) )) ReturnClause(-> IdentifierType(Element)) AccessorBlock({ AccessorDeclList(AccessorDecl(get CodeBlock({ CodeBlockItemList(CodeBlockItem(ExpressionStmt(SubscriptCallExpr(DeclReferenceExpr(items) [ LabeledExprList(LabeledExpr(DeclReferenceExpr(index))) ])))) })) AccessorDecl(set CodeBlock({ CodeBlockItemList(CodeBlockItem(ExpressionStmt(InfixOperatorExpr(SubscriptCallExpr(DeclReferenceExpr(items) [ LabeledExprList(LabeledExpr(DeclReferenceExpr(index))) ]) AssignmentExpr(=) DeclReferenceExpr(newValue))))) }))) }))"},
      {"enum E: Int { case a = 1, b; indirect case c(E, label: String) }",
       "EnumDecl(enum E InheritanceClause(: InheritedTypeList(InheritedType(IdentifierType(Int)))) MemberBlock({ MemberBlockItemList(MemberBlockItem(EnumCaseDecl(case EnumCaseElementList(EnumCaseElement(a InitializerClause(= IntegerLiteralExpr(1)) ,) EnumCaseElement(b))) ;) MemberBlockItem(EnumCaseDecl(DeclModifierList(DeclModifier(indirect)) case EnumCaseElementList(EnumCaseElement(c EnumCaseParameterClause(( EnumCaseParameterList(EnumCaseParameter(IdentifierType(E) ,) EnumCaseParameter(label : IdentifierType(String))) ))))))) }))"},
      {"struct S<T>: P, Q where T: Equatable { let t: T }",
       "StructDecl(struct S GenericParameterClause(< GenericParameterList(GenericParameter(T)) >) InheritanceClause(: InheritedTypeList(InheritedType(IdentifierType(P) ,) InheritedType(IdentifierType(Q)))) GenericWhereClause(where GenericRequirementList(GenericRequirement(ConformanceRequirement(IdentifierType(T) : IdentifierType(Equatable))))) MemberBlock({ MemberBlockItemList(MemberBlockItem(VariableDecl(let PatternBindingList(PatternBinding(IdentifierPattern(t) TypeAnnotation(: IdentifierType(T))))))) }))"},
      {"final class C: @unchecked Sendable {}",
       "ClassDecl(DeclModifierList(DeclModifier(final)) class C InheritanceClause(: InheritedTypeList(InheritedType(AttributedType(AttributeList(Attribute(@ IdentifierType(unchecked))) IdentifierType(Sendable))))) MemberBlock({ }))"},
      {"actor A { nonisolated func run() {} }",
       "ActorDecl(actor A MemberBlock({ MemberBlockItemList(MemberBlockItem(FunctionDecl(DeclModifierList(DeclModifier(nonisolated)) func run FunctionSignature(FunctionParameterClause(( ))) CodeBlock({ })))) }))"},
      {"protocol P<Element>: AnyObject { associatedtype Element: Hashable = Int; func next() -> Element? }",
       "ProtocolDecl(protocol P PrimaryAssociatedTypeClause(< PrimaryAssociatedTypeList(PrimaryAssociatedType(Element)) >) InheritanceClause(: InheritedTypeList(InheritedType(IdentifierType(AnyObject)))) MemberBlock({ MemberBlockItemList(MemberBlockItem(AssociatedTypeDecl(associatedtype Element InheritanceClause(: InheritedTypeList(InheritedType(IdentifierType(Hashable)))) TypeInitializerClause(= IdentifierType(Int))) ;) MemberBlockItem(FunctionDecl(func next FunctionSignature(FunctionParameterClause(( )) ReturnClause(-> OptionalType(IdentifierType(Element) ?)))))) }))"},
      {"extension Array: P where Element == Int {}",
       "ExtensionDecl(extension IdentifierType(Array) InheritanceClause(: InheritedTypeList(InheritedType(IdentifierType(P)))) GenericWhereClause(where GenericRequirementList(GenericRequirement(SameTypeRequirement(IdentifierType(Element) == IdentifierType(Int))))) MemberBlock({ }))"},
      {"infix operator <>: AdditionPrecedence",
       "OperatorDecl(infix operator <> OperatorPrecedenceAndTypes(: AdditionPrecedence))"},
      {"precedencegroup Pipe { higherThan: AssignmentPrecedence associativity: left }",
       "PrecedenceGroupDecl(precedencegroup Pipe { PrecedenceGroupAttributeList(PrecedenceGroupRelation(higherThan : PrecedenceGroupNameList(PrecedenceGroupName(AssignmentPrecedence))) PrecedenceGroupAssociativity(associativity : left)) })"},
      {"macro stringify<T>(_ value: T) -> (T, String) = #externalMacro(module: \"M\", type: \"S\")",
       "MacroDecl(macro stringify GenericParameterClause(< GenericParameterList(GenericParameter(T)) >) FunctionSignature(FunctionParameterClause(( FunctionParameterList(FunctionParameter(_ value : IdentifierType(T))) )) ReturnClause(-> TupleType(( TupleTypeElementList(TupleTypeElement(IdentifierType(T) ,) TupleTypeElement(IdentifierType(String))) )))) InitializerClause(= MacroExpansionExpr(# externalMacro ( LabeledExprList(LabeledExpr(module : StringLiteralExpr(\" StringLiteralSegmentList(StringSegment(M)) \") ,) LabeledExpr(type : StringLiteralExpr(\" StringLiteralSegmentList(StringSegment(S)) \"))) ))))"},
      {"#warning(\"fix me\")",
       "MacroExpansionDecl(# warning ( LabeledExprList(LabeledExpr(StringLiteralExpr(\" StringLiteralSegmentList(StringSegment(fix me)) \"))) ))"},
      {"#if os(iOS) && swift(>=5.9)\nimport UIKit\n#elseif canImport(AppKit)\nimport AppKit\n#else\n#endif",
       "IfConfigDecl(IfConfigClauseList(IfConfigClause(#if InfixOperatorExpr(FunctionCallExpr(DeclReferenceExpr(os) ( LabeledExprList(LabeledExpr(DeclReferenceExpr(iOS))) )) BinaryOperatorExpr(&&) FunctionCallExpr(DeclReferenceExpr(swift) ( LabeledExprList(LabeledExpr(PrefixOperatorExpr(>= FloatLiteralExpr(5.9)))) ))) CodeBlockItemList(CodeBlockItem(ImportDecl(import ImportPathComponentList(ImportPathComponent(UIKit)))))) IfConfigClause(#elseif FunctionCallExpr(DeclReferenceExpr(canImport) ( LabeledExprList(LabeledExpr(DeclReferenceExpr(AppKit))) )) CodeBlockItemList(CodeBlockItem(ImportDecl(import ImportPathComponentList(ImportPathComponent(AppKit)))))) IfConfigClause(#else)) #endif)"},
      {"@available(iOS 15.0, macOS 12, *) @MainActor func g() {}",
       "FunctionDecl(AttributeList(Attribute(@ IdentifierType(available) ( AvailabilityArgumentList(AvailabilityArgument(PlatformVersion(iOS VersionTuple(15.0)) ,) AvailabilityArgument(PlatformVersion(macOS VersionTuple(12)) ,) AvailabilityArgument(*)) )) Attribute(@ IdentifierType(MainActor))) func g FunctionSignature(FunctionParameterClause(( ))) CodeBlock({ }))"},
      {"@_specialize(exported: true, kind: full, where T == Int) func h<T>(_ t: T) {}",
       "FunctionDecl(AttributeList(Attribute(@ IdentifierType(_specialize) ( SpecializeAttributeArgumentList(LabeledSpecializeArgument(exported : true ,) LabeledSpecializeArgument(kind : full ,) GenericWhereClause(where GenericRequirementList(GenericRequirement(SameTypeRequirement(IdentifierType(T) == IdentifierType(Int)))))) ))) func h GenericParameterClause(< GenericParameterList(GenericParameter(T)) >) FunctionSignature(FunctionParameterClause(( FunctionParameterList(FunctionParameter(_ t : IdentifierType(T))) ))) CodeBlock({ }))"},
      {"@differentiable(reverse, wrt: (x, y) where T: Differentiable) func d(x: T, y: T) -> T { x }",
       "FunctionDecl(AttributeList(Attribute(@ IdentifierType(differentiable) ( DifferentiableAttributeArguments(reverse , DifferentiabilityWithRespectToArgument(wrt : DifferentiabilityArguments(( DifferentiabilityArgumentList(DifferentiabilityArgument(x ,) DifferentiabilityArgument(y)) ))) GenericWhereClause(where GenericRequirementList(GenericRequirement(ConformanceRequirement(IdentifierType(T) : IdentifierType(Differentiable)))))) ))) func d FunctionSignature(FunctionParameterClause(( FunctionParameterList(FunctionParameter(x : IdentifierType(T) ,) FunctionParameter(y : IdentifierType(T))) )) ReturnClause(-> IdentifierType(T))) CodeBlock({ CodeBlockItemList(CodeBlockItem(ExpressionStmt(DeclReferenceExpr(x)))) }))"},
      {"@derivative(of: d, wrt: x) func dd() {}",
       "FunctionDecl(AttributeList(Attribute(@ IdentifierType(derivative) ( DerivativeAttributeArguments(of : DeclReferenceExpr(d) , DifferentiabilityWithRespectToArgument(wrt : DifferentiabilityArgument(x))) ))) func dd FunctionSignature(FunctionParameterClause(( ))) CodeBlock({ }))"},
      {"@backDeployed(before: iOS 17) @_originallyDefinedIn(module: \"Old\", iOS 13) func bd() {}",
       "FunctionDecl(AttributeList(Attribute(@ IdentifierType(backDeployed) ( BackDeployedAttributeArguments(before : PlatformVersionItemList(PlatformVersionItem(PlatformVersion(iOS VersionTuple(17))))) )) Attribute(@ IdentifierType(_originallyDefinedIn) ( OriginallyDefinedInAttributeArguments(module : StringLiteralExpr(\" StringLiteralSegmentList(StringSegment(Old)) \") , PlatformVersionItemList(PlatformVersionItem(PlatformVersion(iOS VersionTuple(13))))) ))) func bd FunctionSignature(FunctionParameterClause(( ))) CodeBlock({ }))"},
      {"@_documentation(visibility: internal) @objc(doThing:with:) func od() {}",
       "FunctionDecl(AttributeList(Attribute(@ IdentifierType(_documentation) ( DocumentationAttributeArgumentList(DocumentationAttributeArgument(visibility : internal)) )) Attribute(@ IdentifierType(objc) ( ObjCSelectorPieceList(ObjCSelectorPiece(doThing :) ObjCSelectorPiece(with :)) ))) func od FunctionSignature(FunctionParameterClause(( ))) CodeBlock({ }))"},
      {"#sourceLocation(file: \"a.swift\", line: 10)",
       "PoundSourceLocation(#sourceLocation ( PoundSourceLocationArguments(file : StringLiteralExpr(\" StringLiteralSegmentList(StringSegment(a.swift)) \") , line : 10) ))"},
      {"f(1, label: x) { $0 } other: { }",
       "ExpressionStmt(FunctionCallExpr(DeclReferenceExpr(f) ( LabeledExprList(LabeledExpr(IntegerLiteralExpr(1) ,) LabeledExpr(label : DeclReferenceExpr(x))) ) ClosureExpr({ CodeBlockItemList(CodeBlockItem(ExpressionStmt(DeclReferenceExpr($0)))) }) MultipleTrailingClosureElementList(MultipleTrailingClosureElement(other : ClosureExpr({ })))))"},
      {"a[0, default: 1]",
       "ExpressionStmt(SubscriptCallExpr(DeclReferenceExpr(a) [ LabeledExprList(LabeledExpr(IntegerLiteralExpr(0) ,) LabeledExpr(default : IntegerLiteralExpr(1))) ]))"},
      {"x?.y!.z",
       "ExpressionStmt(MemberAccessExpr(ForceUnwrapExpr(MemberAccessExpr(OptionalChainingExpr(DeclReferenceExpr(x) ?) . DeclReferenceExpr(y)) !) . DeclReferenceExpr(z)))"},
      {"{ [weak self, x = y] (a: Int, b) async throws -> Int in a }",
       "ExpressionStmt(ClosureExpr({ ClosureSignature(ClosureCaptureClause([ ClosureCaptureList(ClosureCapture(ClosureCaptureSpecifier(weak) self ,) ClosureCapture(x InitializerClause(= DeclReferenceExpr(y)))) ]) ClosureParameterClause(( ClosureParameterList(ClosureParameter(a : IdentifierType(Int) ,) ClosureParameter(b)) )) EffectSpecifiers(async ThrowsClause(throws)) ReturnClause(-> IdentifierType(Int)) in) CodeBlockItemList(CodeBlockItem(ExpressionStmt(DeclReferenceExpr(a)))) }))"},
      {"\\Foo.bar?[0].baz!",
       "ExpressionStmt(KeyPathExpr(\\ IdentifierType(Foo) KeyPathComponentList(KeyPathComponent(. KeyPathPropertyComponent(DeclReferenceExpr(bar))) KeyPathComponent(KeyPathOptionalComponent(?)) KeyPathComponent(KeyPathSubscriptComponent([ LabeledExprList(LabeledExpr(IntegerLiteralExpr(0))) ])) KeyPathComponent(. KeyPathPropertyComponent(DeclReferenceExpr(baz))) KeyPathComponent(KeyPathOptionalComponent(!)))))"},
      {"\"a \\(b + 1) c\"",
       "ExpressionStmt(StringLiteralExpr(\" StringLiteralSegmentList(StringSegment(a ) ExpressionSegment(\\ ( LabeledExprList(LabeledExpr(InfixOperatorExpr(DeclReferenceExpr(b) BinaryOperatorExpr(+) IntegerLiteralExpr(1)))) )) StringSegment( c)) \"))"},
      {"#\"raw \\#(x) \"#",
       "ExpressionStmt(StringLiteralExpr(# \" StringLiteralSegmentList(StringSegment(raw ) ExpressionSegment(\\ # ( LabeledExprList(LabeledExpr(DeclReferenceExpr(x))) )) StringSegment( )) \" #))"},
      {"try? await foo()",
       "ExpressionStmt(TryExpr(try ? AwaitExpr(await FunctionCallExpr(DeclReferenceExpr(foo) ( )))))"},
      {"let v = if c { 1 } else { 2 }",
       "VariableDecl(let PatternBindingList(PatternBinding(IdentifierPattern(v) InitializerClause(= IfExpr(if ConditionElementList(ConditionElement(DeclReferenceExpr(c))) CodeBlock({ CodeBlockItemList(CodeBlockItem(ExpressionStmt(IntegerLiteralExpr(1)))) }) else CodeBlock({ CodeBlockItemList(CodeBlockItem(ExpressionStmt(IntegerLiteralExpr(2)))) }))))))"},
      {"return switch x { case .a(let y) where y > 0, .b: y; @unknown default: 0 }",
       "ReturnStmt(return SwitchExpr(switch DeclReferenceExpr(x) { SwitchCaseList(SwitchCase(SwitchCaseLabel(case SwitchCaseItemList(SwitchCaseItem(ExpressionPattern(FunctionCallExpr(MemberAccessExpr(. DeclReferenceExpr(a)) ( LabeledExprList(LabeledExpr(PatternExpr(ValueBindingPattern(let IdentifierPattern(y))))) ))) WhereClause(where InfixOperatorExpr(DeclReferenceExpr(y) BinaryOperatorExpr(>) IntegerLiteralExpr(0))) ,) SwitchCaseItem(ExpressionPattern(MemberAccessExpr(. DeclReferenceExpr(b))))) :) CodeBlockItemList(CodeBlockItem(ExpressionStmt(DeclReferenceExpr(y)) ;))) SwitchCase(Attribute(@ IdentifierType(unknown)) SwitchDefaultLabel(default :) CodeBlockItemList(CodeBlockItem(ExpressionStmt(IntegerLiteralExpr(0)))))) }))"},
      {"x = a ?\? b",
       "ExpressionStmt(InfixOperatorExpr(DeclReferenceExpr(x) AssignmentExpr(=) InfixOperatorExpr(DeclReferenceExpr(a) BinaryOperatorExpr(?\?) DeclReferenceExpr(b))))"},
      {"(1, y: 2)",
       "ExpressionStmt(TupleExpr(( LabeledExprList(LabeledExpr(IntegerLiteralExpr(1) ,) LabeledExpr(y : IntegerLiteralExpr(2))) )))"},
      {"[1: \"a\", 2: \"b\"]",
       "ExpressionStmt(DictionaryExpr([ DictionaryElementList(DictionaryElement(IntegerLiteralExpr(1) : StringLiteralExpr(\" StringLiteralSegmentList(StringSegment(a)) \") ,) DictionaryElement(IntegerLiteralExpr(2) : StringLiteralExpr(\" StringLiteralSegmentList(StringSegment(b)) \"))) ]))"},
      {"[:]",
       "ExpressionStmt(DictionaryExpr([ : ]))"},
      {"Array<Int>.init()",
       "ExpressionStmt(FunctionCallExpr(MemberAccessExpr(GenericSpecializationExpr(DeclReferenceExpr(Array) GenericArgumentClause(< GenericArgumentList(GenericArgument(IdentifierType(Int))) >)) . DeclReferenceExpr(init)) ( )))"},
      {"typealias F = (Int)\n  async -> Void",
       "TypeAliasDecl(typealias F TypeInitializerClause(= FunctionType(( TupleTypeElementList(TupleTypeElement(IdentifierType(Int))) ) EffectSpecifiers(async) ReturnClause(-> IdentifierType(Void)))))"},
      {"typealias F = (inout\n  Int) -> Void",
       "TypeAliasDecl(typealias F TypeInitializerClause(= FunctionType(( TupleTypeElementList(TupleTypeElement(AttributedType(TypeSpecifierList(TypeSpecifier(inout)) IdentifierType(Int)))) ) ReturnClause(-> IdentifierType(Void)))))"},
      {"Array<\n  Int\n>.init()",
       "ExpressionStmt(FunctionCallExpr(MemberAccessExpr(GenericSpecializationExpr(DeclReferenceExpr(Array) GenericArgumentClause(< GenericArgumentList(GenericArgument(IdentifierType(Int))) >)) . DeclReferenceExpr(init)) ( )))"},
      {"_ = consume x",
       "ExpressionStmt(InfixOperatorExpr(DiscardAssignmentExpr(_) AssignmentExpr(=) ConsumeExpr(consume DeclReferenceExpr(x))))"},
      {"#selector(foo(_:))",
       "MacroExpansionDecl(# selector ( LabeledExprList(LabeledExpr(DeclReferenceExpr(foo DeclNameArguments(( DeclNameArgumentList(DeclNameArgument(_ :)) ))))) ))"},
      {"x as? Int",
       "ExpressionStmt(AsExpr(DeclReferenceExpr(x) as ? IdentifierType(Int)))"},
      {"x is [Int]",
       "ExpressionStmt(IsExpr(DeclReferenceExpr(x) is ArrayType([ IdentifierType(Int) ])))"},
      {"guard let a, var b: Int = c, case .some(let d) = e, #available(iOS 15, *) else { return }",
       "GuardStmt(guard ConditionElementList(ConditionElement(OptionalBindingCondition(let IdentifierPattern(a)) ,) ConditionElement(OptionalBindingCondition(var IdentifierPattern(b) TypeAnnotation(: IdentifierType(Int)) InitializerClause(= DeclReferenceExpr(c))) ,) ConditionElement(MatchingPatternCondition(case ExpressionPattern(FunctionCallExpr(MemberAccessExpr(. DeclReferenceExpr(some)) ( LabeledExprList(LabeledExpr(PatternExpr(ValueBindingPattern(let IdentifierPattern(d))))) ))) InitializerClause(= DeclReferenceExpr(e))) ,) ConditionElement(AvailabilityCondition(#available ( AvailabilityArgumentList(AvailabilityArgument(PlatformVersion(iOS VersionTuple(15)) ,) AvailabilityArgument(*)) )))) else CodeBlock({ CodeBlockItemList(CodeBlockItem(ReturnStmt(return))) }))"},
      {"for case let (a, b)? in pairs where a > b { continue }",
       "ForStmt(for case ValueBindingPattern(let ExpressionPattern(OptionalChainingExpr(TupleExpr(( LabeledExprList(LabeledExpr(DeclReferenceExpr(a) ,) LabeledExpr(DeclReferenceExpr(b))) )) ?))) in DeclReferenceExpr(pairs) WhereClause(where InfixOperatorExpr(DeclReferenceExpr(a) BinaryOperatorExpr(>) DeclReferenceExpr(b))) CodeBlock({ CodeBlockItemList(CodeBlockItem(ContinueStmt(continue))) }))"},
      {"return\n  x.y",
       "ReturnStmt(return MemberAccessExpr(DeclReferenceExpr(x) . DeclReferenceExpr(y)))"},
      {"return\nlet x = 1",
       "ReturnStmt(return)"},
      {"while true { break outer }",
       "WhileStmt(while ConditionElementList(ConditionElement(BooleanLiteralExpr(true))) CodeBlock({ CodeBlockItemList(CodeBlockItem(BreakStmt(break outer))) }))"},
      {"repeat { x += 1 } while x < 10",
       "RepeatStmt(repeat CodeBlock({ CodeBlockItemList(CodeBlockItem(ExpressionStmt(InfixOperatorExpr(DeclReferenceExpr(x) BinaryOperatorExpr(+=) IntegerLiteralExpr(1))))) }) while InfixOperatorExpr(DeclReferenceExpr(x) BinaryOperatorExpr(<) IntegerLiteralExpr(10)))"},
      {"do throws(E) { try f() } catch let e as E where e.bad, is F { } catch { }",
       "DoStmt(do ThrowsClause(throws ( IdentifierType(E) )) CodeBlock({ CodeBlockItemList(CodeBlockItem(ExpressionStmt(TryExpr(try FunctionCallExpr(DeclReferenceExpr(f) ( )))))) }) CatchClauseList(CatchClause(catch CatchItemList(CatchItem(ValueBindingPattern(let ExpressionPattern(AsExpr(DeclReferenceExpr(e) as IdentifierType(E)))) WhereClause(where MemberAccessExpr(DeclReferenceExpr(e) . DeclReferenceExpr(bad))) ,) CatchItem(IsTypePattern(is IdentifierType(F)))) CodeBlock({ })) CatchClause(catch CodeBlock({ }))))"},
      {"outer: for x in xs { defer { } }",
       "LabeledStmt(outer : ForStmt(for IdentifierPattern(x) in DeclReferenceExpr(xs) CodeBlock({ CodeBlockItemList(CodeBlockItem(DeferStmt(defer CodeBlock({ })))) })))"},
      {"switch x { case 1...5: fallthrough default: break }",
       "ExpressionStmt(SwitchExpr(switch DeclReferenceExpr(x) { SwitchCaseList(SwitchCase(SwitchCaseLabel(case SwitchCaseItemList(SwitchCaseItem(ExpressionPattern(InfixOperatorExpr(IntegerLiteralExpr(1) BinaryOperatorExpr(...) IntegerLiteralExpr(5))))) :) CodeBlockItemList(CodeBlockItem(FallThroughStmt(fallthrough)))) SwitchCase(SwitchDefaultLabel(default :) CodeBlockItemList(CodeBlockItem(BreakStmt(break))))) }))"},
      {"let t: [3 of Int] = [1, 2, 3]",
       "VariableDecl(let PatternBindingList(PatternBinding(IdentifierPattern(t) TypeAnnotation(: InlineArrayType([ IntegerLiteralExpr(3) of IdentifierType(Int) ])) InitializerClause(= ArrayExpr([ ArrayElementList(ArrayElement(IntegerLiteralExpr(1) ,) ArrayElement(IntegerLiteralExpr(2) ,) ArrayElement(IntegerLiteralExpr(3))) ])))))"},
      {"let m: [String: [Int?]]! = nil",
       "VariableDecl(let PatternBindingList(PatternBinding(IdentifierPattern(m) TypeAnnotation(: ImplicitlyUnwrappedOptionalType(DictionaryType([ IdentifierType(String) : ArrayType([ OptionalType(IdentifierType(Int) ?) ]) ]) !)) InitializerClause(= NilLiteralExpr(nil)))))"},
      {"let c: any P & Q = s",
       "VariableDecl(let PatternBindingList(PatternBinding(IdentifierPattern(c) TypeAnnotation(: CompositionType(CompositionTypeElementList(CompositionTypeElement(SomeOrAnyType(any IdentifierType(P)) &) CompositionTypeElement(IdentifierType(Q))))) InitializerClause(= DeclReferenceExpr(s)))))"},
      {"let s2: some Collection = []",
       "VariableDecl(let PatternBindingList(PatternBinding(IdentifierPattern(s2) TypeAnnotation(: SomeOrAnyType(some IdentifierType(Collection))) InitializerClause(= ArrayExpr([ ])))))"},
      {"func k(_ f: @escaping @Sendable (borrowing Int, consuming String) -> sending Int) {}",
       "FunctionDecl(func k FunctionSignature(FunctionParameterClause(( FunctionParameterList(FunctionParameter(_ f : AttributedType(AttributeList(Attribute(@ IdentifierType(escaping)) Attribute(@ IdentifierType(Sendable))) FunctionType(( TupleTypeElementList(TupleTypeElement(AttributedType(TypeSpecifierList(TypeSpecifier(borrowing)) IdentifierType(Int)) ,) TupleTypeElement(AttributedType(TypeSpecifierList(TypeSpecifier(consuming)) IdentifierType(String)))) ) ReturnClause(-> AttributedType(TypeSpecifierList(TypeSpecifier(sending)) IdentifierType(Int))))))) ))) CodeBlock({ }))"},
      {"let meta: Int.Type = Int.self",
       "VariableDecl(let PatternBindingList(PatternBinding(IdentifierPattern(meta) TypeAnnotation(: MetatypeType(IdentifierType(Int) . Type)) InitializerClause(= MemberAccessExpr(DeclReferenceExpr(Int) . DeclReferenceExpr(self))))))"},
      {"struct N: ~Copyable {}",
       "StructDecl(struct N InheritanceClause(: InheritedTypeList(InheritedType(SuppressedType(~ IdentifierType(Copyable))))) MemberBlock({ }))"},
      {"func r(_ xs: repeat each T) -> (repeat each T) { (repeat each xs) }",
       "FunctionDecl(func r FunctionSignature(FunctionParameterClause(( FunctionParameterList(FunctionParameter(_ xs : PackExpansionType(repeat PackElementType(each IdentifierType(T))))) )) ReturnClause(-> TupleType(( TupleTypeElementList(TupleTypeElement(PackExpansionType(repeat PackElementType(each IdentifierType(T))))) )))) CodeBlock({ CodeBlockItemList(CodeBlockItem(ExpressionStmt(TupleExpr(( LabeledExprList(LabeledExpr(PackExpansionExpr(repeat PackElementExpr(each DeclReferenceExpr(xs))))) ))))) }))"},
      {"foo\n  .bar()\n  #if DEBUG\n  .debug()\n  #endif",
       "ExpressionStmt(PostfixIfConfigExpr(FunctionCallExpr(MemberAccessExpr(DeclReferenceExpr(foo) . DeclReferenceExpr(bar)) ( )) IfConfigDecl(IfConfigClauseList(IfConfigClause(#if DeclReferenceExpr(DEBUG) FunctionCallExpr(MemberAccessExpr(. DeclReferenceExpr(debug)) ( )))) #endif)))"},
      {"let p = <#placeholder#>",
       "VariableDecl(let PatternBindingList(PatternBinding(IdentifierPattern(p) InitializerClause(= EditorPlaceholderExpr(<#placeholder#>)))))"},
      {"#if compiler(>=5.9)\n@MainActor\n#endif\nfunc f() {}",
       "FunctionDecl(AttributeList(IfConfigDecl(IfConfigClauseList(IfConfigClause(#if FunctionCallExpr(DeclReferenceExpr(compiler) ( LabeledExprList(LabeledExpr(PrefixOperatorExpr(>= FloatLiteralExpr(5.9)))) )) AttributeList(Attribute(@ IdentifierType(MainActor))))) #endif)) func f FunctionSignature(FunctionParameterClause(( ))) CodeBlock({ }))"},
      {"switch x {\n#if DEBUG\ncase .debug: break\n#endif\ndefault: break\n}",
       "ExpressionStmt(SwitchExpr(switch DeclReferenceExpr(x) { SwitchCaseList(IfConfigDecl(IfConfigClauseList(IfConfigClause(#if DeclReferenceExpr(DEBUG) SwitchCaseList(SwitchCase(SwitchCaseLabel(case SwitchCaseItemList(SwitchCaseItem(ExpressionPattern(MemberAccessExpr(. DeclReferenceExpr(debug))))) :) CodeBlockItemList(CodeBlockItem(BreakStmt(break))))))) #endif) SwitchCase(SwitchDefaultLabel(default :) CodeBlockItemList(CodeBlockItem(BreakStmt(break))))) }))"},
      {"struct S {\n  #if os(macOS)\n  var a = 1\n  #else\n  var b = 2\n  #endif\n}",
       "StructDecl(struct S MemberBlock({ MemberBlockItemList(MemberBlockItem(IfConfigDecl(IfConfigClauseList(IfConfigClause(#if FunctionCallExpr(DeclReferenceExpr(os) ( LabeledExprList(LabeledExpr(DeclReferenceExpr(macOS))) )) MemberBlockItemList(MemberBlockItem(VariableDecl(var PatternBindingList(PatternBinding(IdentifierPattern(a) InitializerClause(= IntegerLiteralExpr(1)))))))) IfConfigClause(#else MemberBlockItemList(MemberBlockItem(VariableDecl(var PatternBindingList(PatternBinding(IdentifierPattern(b) InitializerClause(= IntegerLiteralExpr(2))))))))) #endif))) }))"},
      {"unsafe foo(copy x)",
       "ExpressionStmt(UnsafeExpr(unsafe FunctionCallExpr(DeclReferenceExpr(foo) ( LabeledExprList(LabeledExpr(CopyExpr(copy DeclReferenceExpr(x)))) ))))"},
      {"var v: Int { _modify { yield &x } }",
       "VariableDecl(var PatternBindingList(PatternBinding(IdentifierPattern(v) TypeAnnotation(: IdentifierType(Int)) AccessorBlock({ AccessorDeclList(AccessorDecl(_modify CodeBlock({ CodeBlockItemList(CodeBlockItem(YieldStmt(yield InOutExpr(& DeclReferenceExpr(x))))) }))) }))))"},
      {"struct V<let N: Int> { var a: Vector<3, Int> }",
       "StructDecl(struct V GenericParameterClause(< GenericParameterList(GenericParameter(let N : IdentifierType(Int))) >) MemberBlock({ MemberBlockItemList(MemberBlockItem(VariableDecl(var PatternBindingList(PatternBinding(IdentifierPattern(a) TypeAnnotation(: IdentifierType(Vector GenericArgumentClause(< GenericArgumentList(GenericArgument(IntegerLiteralExpr(3) ,) GenericArgument(IdentifierType(Int))) >)))))))) }))"},
      {"typealias C = @convention(c) (Int32) -> Int32",
       "TypeAliasDecl(typealias C TypeInitializerClause(= AttributedType(AttributeList(Attribute(@ IdentifierType(convention) ( LabeledExprList(LabeledExpr(DeclReferenceExpr(c))) ))) FunctionType(( TupleTypeElementList(TupleTypeElement(IdentifierType(Int32))) ) ReturnClause(-> IdentifierType(Int32))))))"},
      {"func f() {\n  #if DEBUG\n  print(1)\n  #endif\n}",
       "FunctionDecl(func f FunctionSignature(FunctionParameterClause(( ))) CodeBlock({ CodeBlockItemList(CodeBlockItem(IfConfigDecl(IfConfigClauseList(IfConfigClause(#if DeclReferenceExpr(DEBUG) CodeBlockItemList(CodeBlockItem(ExpressionStmt(FunctionCallExpr(DeclReferenceExpr(print) ( LabeledExprList(LabeledExpr(IntegerLiteralExpr(1))) ))))))) #endif))) }))"},
      {"consuming func f() { discard self }",
       "FunctionDecl(DeclModifierList(DeclModifier(consuming)) func f FunctionSignature(FunctionParameterClause(( ))) CodeBlock({ CodeBlockItemList(CodeBlockItem(DiscardStmt(discard DeclReferenceExpr(self)))) }))"},
      {"let x = a\n  .b\n  #if os(iOS)\n  .c\n  #elseif os(macOS)\n  .d\n  #endif",
       "VariableDecl(let PatternBindingList(PatternBinding(IdentifierPattern(x) InitializerClause(= PostfixIfConfigExpr(MemberAccessExpr(DeclReferenceExpr(a) . DeclReferenceExpr(b)) IfConfigDecl(IfConfigClauseList(IfConfigClause(#if FunctionCallExpr(DeclReferenceExpr(os) ( LabeledExprList(LabeledExpr(DeclReferenceExpr(iOS))) )) MemberAccessExpr(. DeclReferenceExpr(c))) IfConfigClause(#elseif FunctionCallExpr(DeclReferenceExpr(os) ( LabeledExprList(LabeledExpr(DeclReferenceExpr(macOS))) )) MemberAccessExpr(. DeclReferenceExpr(d)))) #endif))))))"},
      {"#sourceLocation()\n",
       "PoundSourceLocation(#sourceLocation ( ))"},
      {"let s: Set<Int>? = nil",
       "VariableDecl(let PatternBindingList(PatternBinding(IdentifierPattern(s) TypeAnnotation(: OptionalType(IdentifierType(Set GenericArgumentClause(< GenericArgumentList(GenericArgument(IdentifierType(Int))) >)) ?)) InitializerClause(= NilLiteralExpr(nil)))))"},
      {"let re = /a+b/",
       "VariableDecl(let PatternBindingList(PatternBinding(IdentifierPattern(re) InitializerClause(= RegexLiteralExpr(/a+b/)))))"},
      // Newer and rarer grammar, one row per feature.
      {"@_lifetime(borrow self) func f() {}",
       "FunctionDecl(AttributeList(Attribute(@ IdentifierType(_lifetime) ( LabeledExprList(LabeledExpr(BorrowExpr(borrow DeclReferenceExpr(self)))) ))) func f FunctionSignature(FunctionParameterClause(( ))) CodeBlock({ }))"},
      {"@_lifetime(target: copy source, &self) func f() {}",
       "FunctionDecl(AttributeList(Attribute(@ IdentifierType(_lifetime) ( LabeledExprList(LabeledExpr(target : CopyExpr(copy DeclReferenceExpr(source)) ,) LabeledExpr(InOutExpr(& DeclReferenceExpr(self)))) ))) func f FunctionSignature(FunctionParameterClause(( ))) CodeBlock({ }))"},
      {"@attached(extension, conformances: A, B, names: named(x), named(subscript)) macro M()",
       "MacroDecl(AttributeList(Attribute(@ IdentifierType(attached) ( LabeledExprList(LabeledExpr(DeclReferenceExpr(extension) ,) LabeledExpr(conformances : DeclReferenceExpr(A) ,) LabeledExpr(DeclReferenceExpr(B) ,) LabeledExpr(names : FunctionCallExpr(DeclReferenceExpr(named) ( LabeledExprList(LabeledExpr(DeclReferenceExpr(x))) )) ,) LabeledExpr(FunctionCallExpr(DeclReferenceExpr(named) ( LabeledExprList(LabeledExpr(DeclReferenceExpr(subscript))) )))) ))) macro M FunctionSignature(FunctionParameterClause(( ))))"},
      {"func f(@Builder<A, B> content: () -> C) {}",
       "FunctionDecl(func f FunctionSignature(FunctionParameterClause(( FunctionParameterList(FunctionParameter(AttributeList(Attribute(@ IdentifierType(Builder GenericArgumentClause(< GenericArgumentList(GenericArgument(IdentifierType(A) ,) GenericArgument(IdentifierType(B))) >)))) content : FunctionType(( ) ReturnClause(-> IdentifierType(C))))) ))) CodeBlock({ }))"},
      {"var x: Int { @inlinable get { y } @_unsafeSelfDependentResult borrow { y } mutate { return &y } modify { yield &y } }",
       "VariableDecl(var PatternBindingList(PatternBinding(IdentifierPattern(x) TypeAnnotation(: IdentifierType(Int)) AccessorBlock({ AccessorDeclList(AccessorDecl(AttributeList(Attribute(@ IdentifierType(inlinable))) get CodeBlock({ CodeBlockItemList(CodeBlockItem(ExpressionStmt(DeclReferenceExpr(y)))) })) AccessorDecl(AttributeList(Attribute(@ IdentifierType(_unsafeSelfDependentResult))) borrow CodeBlock({ CodeBlockItemList(CodeBlockItem(ExpressionStmt(DeclReferenceExpr(y)))) })) AccessorDecl(mutate CodeBlock({ CodeBlockItemList(CodeBlockItem(ReturnStmt(return InOutExpr(& DeclReferenceExpr(y))))) })) AccessorDecl(modify CodeBlock({ CodeBlockItemList(CodeBlockItem(YieldStmt(yield InOutExpr(& DeclReferenceExpr(y))))) }))) }))))"},
      {"var x: Int { _read { yield y } unsafeMutableAddress { p } }",
       "VariableDecl(var PatternBindingList(PatternBinding(IdentifierPattern(x) TypeAnnotation(: IdentifierType(Int)) AccessorBlock({ AccessorDeclList(AccessorDecl(_read CodeBlock({ CodeBlockItemList(CodeBlockItem(YieldStmt(yield DeclReferenceExpr(y)))) })) AccessorDecl(unsafeMutableAddress CodeBlock({ CodeBlockItemList(CodeBlockItem(ExpressionStmt(DeclReferenceExpr(p)))) }))) }))))"},
      {"func ||<T>(a: T) {}",
       "FunctionDecl(func || GenericParameterClause(< GenericParameterList(GenericParameter(T)) >) FunctionSignature(FunctionParameterClause(( FunctionParameterList(FunctionParameter(a : IdentifierType(T))) ))) CodeBlock({ }))"},
      {"infix operator /^/",
       "OperatorDecl(infix operator /^/)"},
      {"let r = a /^/ b",
       "VariableDecl(let PatternBindingList(PatternBinding(IdentifierPattern(r) InitializerClause(= InfixOperatorExpr(DeclReferenceExpr(a) BinaryOperatorExpr(/^/) DeclReferenceExpr(b))))))"},
      {"let _$id = $x$",
       "VariableDecl(let PatternBindingList(PatternBinding(IdentifierPattern(_$id) InitializerClause(= DeclReferenceExpr($x$)))))"},
      {"let 👨‍👩‍👧 = 👍🏽",
       "VariableDecl(let PatternBindingList(PatternBinding(IdentifierPattern(👨‍👩‍👧) InitializerClause(= DeclReferenceExpr(👍🏽)))))"},
      {"switch x { case (let .some(a), nil): break }",
       "ExpressionStmt(SwitchExpr(switch DeclReferenceExpr(x) { SwitchCaseList(SwitchCase(SwitchCaseLabel(case SwitchCaseItemList(SwitchCaseItem(ExpressionPattern(TupleExpr(( LabeledExprList(LabeledExpr(PatternExpr(ValueBindingPattern(let ExpressionPattern(FunctionCallExpr(MemberAccessExpr(. DeclReferenceExpr(some)) ( LabeledExprList(LabeledExpr(DeclReferenceExpr(a))) ))))) ,) LabeledExpr(NilLiteralExpr(nil))) ))))) :) CodeBlockItemList(CodeBlockItem(BreakStmt(break))))) }))"},
      {"let g = ...",
       "VariableDecl(let PatternBindingList(PatternBinding(IdentifierPattern(g) InitializerClause(= DeclReferenceExpr(...)))))"},
      {"#error (\"m\")",
       "MacroExpansionDecl(# error ( LabeledExprList(LabeledExpr(StringLiteralExpr(\" StringLiteralSegmentList(StringSegment(m)) \"))) ))"},
      {"let p = P<C, repeat each I>(x)",
       "VariableDecl(let PatternBindingList(PatternBinding(IdentifierPattern(p) InitializerClause(= FunctionCallExpr(GenericSpecializationExpr(DeclReferenceExpr(P) GenericArgumentClause(< GenericArgumentList(GenericArgument(IdentifierType(C) ,) GenericArgument(PackExpansionType(repeat PackElementType(each IdentifierType(I))))) >)) ( LabeledExprList(LabeledExpr(DeclReferenceExpr(x))) ))))))"},
      {"let q = (@convention(c) () -> Void).self",
       "VariableDecl(let PatternBindingList(PatternBinding(IdentifierPattern(q) InitializerClause(= MemberAccessExpr(TupleExpr(( LabeledExprList(LabeledExpr(TypeExpr(AttributedType(AttributeList(Attribute(@ IdentifierType(convention) ( LabeledExprList(LabeledExpr(DeclReferenceExpr(c))) ))) FunctionType(( ) ReturnClause(-> IdentifierType(Void))))))) )) . DeclReferenceExpr(self))))))"},
      {"let s = #\"\"\"#",
       "VariableDecl(let PatternBindingList(PatternBinding(IdentifierPattern(s) InitializerClause(= StringLiteralExpr(# \" StringLiteralSegmentList(StringSegment(\")) \" #)))))"},
      {"extension Testing::Tag {}",
       "ExtensionDecl(extension IdentifierType(Testing::Tag) MemberBlock({ }))"},
      {"let e = #Testing::sourceLocation",
       "VariableDecl(let PatternBindingList(PatternBinding(IdentifierPattern(e) InitializerClause(= MacroExpansionExpr(# Testing::sourceLocation)))))"},
      {"#`expect`(x)",
       "MacroExpansionDecl(# `expect` ( LabeledExprList(LabeledExpr(DeclReferenceExpr(x))) ))"},
  };
  // More of the same. A conditional-compilation block placed after an expression becomes a
  // PostfixIfConfigExpr wrapping it. Inside switch cases, member blocks, function bodies and
  // attribute lists, the same kind of block holds the list type of its surroundings. The generic
  // type "Set<Int>?" becomes an OptionalType, even though the lexer produces ">?" as one token. An
  // inline array type with "of" keeps its count as an IntegerLiteralExpr.
  expectShapes(cases);
}

// Places where whitespace or context decides the reading.
TEST(ParserTest, ReadsWhitespaceSensitiveShapesAsSwiftDoes) {
  // The first two rows nest generic arguments whose closing ">" is glued to "?" or "!", so the
  // parser must split those operator tokens to close each argument list. A closure on a new line
  // after "f { a }" is not taken as a second trailing closure, so the first item ends at the first
  // closure.
  const ShapeCase cases[] = {
      {"x = A<B<C?>?>(nil)",
       "ExpressionStmt(InfixOperatorExpr(DeclReferenceExpr(x) AssignmentExpr(=) FunctionCallExpr(GenericSpecializationExpr(DeclReferenceExpr(A) GenericArgumentClause(< GenericArgumentList(GenericArgument(OptionalType(IdentifierType(B GenericArgumentClause(< GenericArgumentList(GenericArgument(OptionalType(IdentifierType(C) ?))) >)) ?))) >)) ( LabeledExprList(LabeledExpr(NilLiteralExpr(nil))) ))))"},
      {"x = A<B<C!>!>.make()",
       "ExpressionStmt(InfixOperatorExpr(DeclReferenceExpr(x) AssignmentExpr(=) FunctionCallExpr(MemberAccessExpr(GenericSpecializationExpr(DeclReferenceExpr(A) GenericArgumentClause(< GenericArgumentList(GenericArgument(ImplicitlyUnwrappedOptionalType(IdentifierType(B GenericArgumentClause(< GenericArgumentList(GenericArgument(ImplicitlyUnwrappedOptionalType(IdentifierType(C) !))) >)) !))) >)) . DeclReferenceExpr(make)) ( ))))"},
      {"f { a }\n{ b }()",
       "ExpressionStmt(FunctionCallExpr(DeclReferenceExpr(f) ClosureExpr({ CodeBlockItemList(CodeBlockItem(ExpressionStmt(DeclReferenceExpr(a)))) })))"},
      {"x = await (a, b)",
       "ExpressionStmt(InfixOperatorExpr(DeclReferenceExpr(x) AssignmentExpr(=) AwaitExpr(await TupleExpr(( LabeledExprList(LabeledExpr(DeclReferenceExpr(a) ,) LabeledExpr(DeclReferenceExpr(b))) )))))"},
      {"x = await(a, b)",
       "ExpressionStmt(InfixOperatorExpr(DeclReferenceExpr(x) AssignmentExpr(=) FunctionCallExpr(DeclReferenceExpr(await) ( LabeledExprList(LabeledExpr(DeclReferenceExpr(a) ,) LabeledExpr(DeclReferenceExpr(b))) ))))"},
      {"yield(x)", "ExpressionStmt(FunctionCallExpr(DeclReferenceExpr(yield) ( LabeledExprList(LabeledExpr(DeclReferenceExpr(x))) )))"},
  };
  // The last three rows rely on a space after "await": with the space it is an AwaitExpr over a
  // tuple, and without it "await" and "yield" are plain names called as functions.
  expectShapes(cases);
}

// An else-if chain with 2000 links is parsed. Nested recursion this deep could hit the nesting
// limit.
TEST(ParserTest, ElseIfChainsOfAnyLengthAreNotNesting) {
  std::string source = "if a {}";
  // Each link adds " else if a {}", so the chain grows to 2001 if clauses before the final else.
  for (int i = 0; i < 2000; ++i) source += " else if a {}";
  source += " else {}";
  Tree tree = parse(source);
  // No diagnostics means the chain did not trip the nesting limit that deeply nested parentheses
  // trigger.
  EXPECT_TRUE(tree.diagnostics().empty());
  // Lossless text shows that no link of the chain was dropped or wrapped as unexpected code.
  EXPECT_EQ(tree.root()->text(), source);
}

TEST(ParserTest, ParsesValidSwiftWithoutDiagnostics) {
  // The path prefix comes from a build-time macro. The file is opened in binary mode so that line
  // endings reach the parser unchanged.
  std::ifstream file(TRESSLO_TEST_DATA_DIR "/syntax/ValidSwift.swift", std::ios::binary);
  // Reads the whole file byte by byte into one string through stream iterators.
  std::string source((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // An empty string means the file was missing or unreadable. ASSERT stops the test before an
  // empty parse passes vacuously.
  ASSERT_FALSE(source.empty());
  Tree tree = parse(source);
  // Folding with the standard table also runs here, so a valid operator expression must fold
  // without adding diagnostics.
  foldOperators(tree, OperatorTable::standard());
  // Every diagnostic is reported separately with its byte offset, so one run lists every spot in
  // the file that failed.
  for (const Diagnostic& diagnostic : tree.diagnostics()) ADD_FAILURE() << diagnostic.offset << ": " << diagnostic.message;
  // Folding must not change the text, even over a whole file.
  EXPECT_EQ(tree.root()->text(), source);
  // The structural check runs after folding, so it covers the regrouped nodes as well.
  EXPECT_EQ(verifyTree(*tree.root()), "");
}

}  // namespace
}  // namespace tresslo::syntax
