/*
 * Declares the layout family for imports, operator and precedence group declarations and
 * conditional compilation blocks. Each visit queues spaces, breaks and groups around the node's
 * tokens and returns visitChildren, so the walk goes on into its children.
 */
#pragma once

#include "prettyprint/LayoutFamily.h"
#include "prettyprint/SignatureLayout.h"

namespace tresslo {

// Imports, operator and precedence group declarations, and conditional compilation blocks.
class DirectiveLayout : LayoutFamily {
 public:
  DirectiveLayout(LayoutContext& context, SignatureLayout& signatures)
      : LayoutFamily(context), signatures_(signatures) {}

  Action visit(syntax::ImportDecl node);
  Action visit(syntax::OperatorDecl node);
  Action visit(syntax::OperatorPrecedenceAndTypes node);
  Action visit(syntax::PrecedenceGroupDecl node);
  Action visit(syntax::PrecedenceGroupRelation node);
  Action visit(syntax::PrecedenceGroupAssignment node);
  Action visit(syntax::PrecedenceGroupAssociativity node);
  Action visit(syntax::IfConfigDecl node);
  Action visit(syntax::IfConfigClause node);

 private:
  // One line per precedence group attribute.
  void layoutPrecedenceGroupAttribute(syntax::Token* colon, syntax::Node* attribute);

  // Attribute layout is delegated to this referenced object, which must outlive the family.
  SignatureLayout& signatures_;
};

}  // namespace tresslo
