#pragma once

#include "prettyprint/LayoutFamily.h"

namespace tresslo {

// The file as a whole, statement and member lists, and text the parser could not place.
class StructureLayout : LayoutFamily {
 public:
  explicit StructureLayout(LayoutContext& context) : LayoutFamily(context) {}

  Action visit(syntax::SourceFile node);
  Action visit(syntax::CodeBlockItemList node);
  Action visit(syntax::MemberBlockItemList node);
  Action visit(syntax::CodeBlockItem node);
  Action visit(syntax::MemberBlockItem node);
  Action visit(syntax::UnexpectedNodes node);

 private:
  void layoutItemList(syntax::Node* list);
  Action visitItem(syntax::Node* item);
};

}  // namespace tresslo
