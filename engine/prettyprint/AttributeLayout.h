/*
 * Queues layout tokens for attributes and their argument forms, with one visit overload per syntax
 * node kind. Each visit also lets the walk go on into the node's children. Tokens go through the
 * writer and context of the LayoutFamily base. Labeled argument lists are handed to the shared
 * ExpressionLayout.
 */
#pragma once

#include "prettyprint/ExpressionLayout.h"
#include "prettyprint/LayoutFamily.h"

namespace tresslo {

// Attributes and the argument forms the grammar gives them.
class AttributeLayout : LayoutFamily {
 public:
  AttributeLayout(LayoutContext& context, ExpressionLayout& expressions)
      : LayoutFamily(context), expressions_(expressions) {}

  Action visit(syntax::Attribute node);
  Action visit(syntax::AvailabilityArgumentList node);
  Action visit(syntax::AvailabilityLabeledArgument node);
  Action visit(syntax::PlatformVersion node);
  Action visit(syntax::PlatformVersionItemList node);
  Action visit(syntax::BackDeployedAttributeArguments node);
  Action visit(syntax::OriginallyDefinedInAttributeArguments node);
  Action visit(syntax::DocumentationAttributeArgument node);
  Action visit(syntax::ObjCSelectorPieceList node);
  Action visit(syntax::DifferentiableAttributeArguments node);
  Action visit(syntax::DifferentiabilityArguments node);
  Action visit(syntax::DifferentiabilityWithRespectToArgument node);
  Action visit(syntax::DerivativeAttributeArguments node);
  Action visit(syntax::SpecializeAttributeArgumentList node);
  Action visit(syntax::LabeledSpecializeArgument node);
  Action visit(syntax::PoundSourceLocationArguments node);

 private:
  // Held by reference, not owned, so the ExpressionLayout given to the constructor must outlive
  // this object.
  ExpressionLayout& expressions_;
};

}  // namespace tresslo
