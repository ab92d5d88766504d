#pragma once

#include <unordered_set>

#include "prettyprint/LayoutFamily.h"
#include "prettyprint/SignatureLayout.h"

namespace tresslo {

// Closures: bodies, signatures, parameters and capture lists.
class ClosureLayout : LayoutFamily {
 public:
  ClosureLayout(LayoutContext& context, SignatureLayout& signatures)
      : LayoutFamily(context), signatures_(signatures) {}

  // The body of `closure` starts a new line (a call's trailing closures when there are several).
  void breakBodyOnNewLine(const syntax::Node* closure) { forcedBreakingClosures_.insert(closure); }

  Action visit(syntax::ClosureExpr node);
  Action visit(syntax::ClosureSignature node);
  Action visit(syntax::ClosureParameterClause node);
  Action visit(syntax::ClosureParameter node);
  Action visit(syntax::ClosureShorthandParameter node);
  Action visit(syntax::ClosureCaptureClause node);
  Action visit(syntax::ClosureCaptureList node);
  Action visit(syntax::ClosureCapture node);

 private:
  SignatureLayout& signatures_;
  std::unordered_set<const syntax::Node*> forcedBreakingClosures_;
};

}  // namespace tresslo
