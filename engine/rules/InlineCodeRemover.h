#pragma once

#include "rules/Markdown.h"

namespace tresslo {

// Drops every code span, so that punctuation inside code does not count as the text's own.
class InlineCodeRemover final : public markdown::Rewriter {
 protected:
  std::optional<markdown::Node> visitInlineCode(const markdown::Node&) override { return std::nullopt; }
};

}  // namespace tresslo
