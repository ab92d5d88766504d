#pragma once

#include "prettyprint/LayoutContext.h"
#include "prettyprint/LayoutTokenWriter.h"
#include "syntax/NodeViews.h"
#include "syntax/SyntaxVisitor.h"
#include "tresslo/Configuration.h"

namespace tresslo {

// The base of a construct family: a class holding the layout policy of one family of constructs. Its public
// `visit` (and `visitPost`) overloads name the node kinds it lays out; the stream creator hands it exactly
// those. The writer and the configuration, used on nearly every line of a handler, get short names.
class LayoutFamily {
 protected:
  explicit LayoutFamily(LayoutContext& context)
      : context_(context), writer_(context.writer), config_(context.config) {}

  using Action = syntax::VisitAction;
  using LayoutTokens = LayoutTokenWriter::LayoutTokens;
  static constexpr Action visitChildren = Action::visitChildren;
  static constexpr Action skipChildren = Action::skipChildren;

  LayoutContext& context_;
  LayoutTokenWriter& writer_;
  const Configuration& config_;
};

}  // namespace tresslo
