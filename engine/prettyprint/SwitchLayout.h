#pragma once

#include "prettyprint/LayoutFamily.h"

namespace tresslo {

// Switch statements and expressions: the braces, each case with its label and body, and `#if` blocks among
// the cases.
class SwitchLayout : LayoutFamily {
 public:
  explicit SwitchLayout(LayoutContext& context) : LayoutFamily(context) {}

  Action visit(syntax::SwitchExpr node);
  Action visit(syntax::SwitchCase node);
  Action visit(syntax::SwitchCaseLabel node);
};

}  // namespace tresslo
