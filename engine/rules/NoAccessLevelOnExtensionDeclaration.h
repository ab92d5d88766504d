#pragma once

#include <vector>

#include "rules/Rule.h"

namespace tresslo::rules {

// An access level on an extension moves to the extension's members (`internal` is simply dropped).
class NoAccessLevelOnExtensionDeclaration final : public FormatRule<NoAccessLevelOnExtensionDeclaration> {
 public:
  using FormatRule::FormatRule;
  static constexpr syntax::NodeKind handledKinds[] = {syntax::NodeKind::ExtensionDecl};

  syntax::Node* visit(syntax::ExtensionDecl node) override;

 private:
  // Where the walk is: at file level, or among the members of an extension whose keyword they receive.
  struct State {
    enum class Kind { topLevel, insideExtension };
    Kind kind = Kind::topLevel;
    syntax::TokenKind accessKeyword{};
  };

  // The members with the access keyword added, looking into `#if` blocks.
  syntax::Node* rewriteMembers(syntax::MemberBlockItemList members);
  syntax::Node* rewriteMember(syntax::Node* decl);

  State state;
  std::vector<Finding::Note> notesFromRewrittenMembers;
};

}  // namespace tresslo::rules
