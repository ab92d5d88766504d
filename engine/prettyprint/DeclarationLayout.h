#pragma once

#include "prettyprint/LayoutFamily.h"
#include "prettyprint/SignatureLayout.h"

namespace tresslo {

// Type declarations, functions, initializers, deinitializers, macros, subscripts, their parameters and
// accessors.
class DeclarationLayout : LayoutFamily {
 public:
  DeclarationLayout(LayoutContext& context, SignatureLayout& signatures)
      : LayoutFamily(context), signatures_(signatures) {}

  Action visit(syntax::ClassDecl node);
  Action visit(syntax::ActorDecl node);
  Action visit(syntax::StructDecl node);
  Action visit(syntax::EnumDecl node);
  Action visit(syntax::ProtocolDecl node);
  Action visit(syntax::ExtensionDecl node);
  Action visit(syntax::FunctionDecl node);
  Action visit(syntax::InitializerDecl node);
  Action visit(syntax::DeinitializerDecl node);
  Action visit(syntax::MacroDecl node);
  Action visit(syntax::SubscriptDecl node);
  Action visit(syntax::FunctionSignature node);
  Action visit(syntax::FunctionParameterClause node);
  Action visit(syntax::FunctionParameterList node);
  Action visit(syntax::FunctionParameter node);
  Action visit(syntax::ReturnClause node);
  Action visit(syntax::AccessorBlock node);
  Action visit(syntax::AccessorDeclList node);
  Action visit(syntax::AccessorDecl node);

 private:
  // The parts of a type declaration; `name` is the name token, or the extended type of an extension.
  struct TypeDeclParts {
    syntax::Node* attributes;
    syntax::Node* modifiers;
    syntax::Token* keyword;
    syntax::Node* name;
    syntax::Node* genericClause;
    syntax::InheritanceClause inheritanceClause;
    syntax::GenericWhereClause whereClause;
    syntax::MemberBlock memberBlock;
  };
  void layoutTypeDecl(syntax::Node* decl, const TypeDeclParts& parts);
  // The parts of a class, actor, struct or enum, which name their children alike.
  template <class Decl>
  static TypeDeclParts nominalTypeParts(Decl decl, syntax::Token* keyword);
  void layoutFunctionLikeDecl(syntax::Node* decl, syntax::Node* attributes,
                              syntax::GenericWhereClause whereClause, syntax::CodeBlock body);
  // The group that keeps modifiers, keyword and name together, closed after `(` when the parentheses hold
  // something and after `()` otherwise.
  void layoutIntroducer(syntax::Node* modifiers, syntax::Token* keyword,
                        syntax::FunctionParameterClause parameters, bool hasGenericClause);
  // Keeps `) async throws -> Result` together when the function has parameters.
  void keepOutputTogether(syntax::FunctionParameterClause parameters, syntax::Token* outputEnd);

  SignatureLayout& signatures_;
};

}  // namespace tresslo
