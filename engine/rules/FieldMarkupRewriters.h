#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/Markdown.h"

// Rewriters that take a field such as `Parameter x:` or `Returns:` off the front of one list item of a
// documentation comment. Both change only the first text run of the item's first paragraph.
namespace tresslo {

// Field labels are read trimmed of spaces and tabs and compared without regard to ASCII case.
std::string_view trimmedOfSpacesAndTabs(std::string_view text);
std::string lowercased(std::string_view text);

class ParameterOutlineMarkupRewriter final : public markdown::Rewriter {
 public:
  // With the label, the run must begin with "parameter " (any case), as in `- Parameter x: ...`; without it,
  // the run is `x: ...`, as in the nested items of a `- Parameters:` outline.
  ParameterOutlineMarkupRewriter(markdown::Node origin, bool expectParameterLabel)
      : origin(std::move(origin)), expectParameterLabel(expectParameterLabel) {}

  const markdown::Node origin;
  const bool expectParameterLabel;
  // The name found, once the item is rewritten.
  std::optional<std::string> parameterName;

 protected:
  std::optional<markdown::Node> visitListItem(const markdown::Node& node) override;
  std::optional<markdown::Node> visitParagraph(const markdown::Node& node) override;
  std::optional<markdown::Node> visitText(const markdown::Node& node) override;
};

class SimpleFieldMarkupRewriter final : public markdown::Rewriter {
 public:
  explicit SimpleFieldMarkupRewriter(markdown::Node origin) : origin(std::move(origin)) {}

  const markdown::Node origin;
  // The field's name and its rewritten first paragraph, once the item is rewritten.
  std::optional<std::string> fieldName;
  std::optional<markdown::Node> paragraph;

 protected:
  std::optional<markdown::Node> visitListItem(const markdown::Node& node) override;
  std::optional<markdown::Node> visitParagraph(const markdown::Node& node) override;
  std::optional<markdown::Node> visitText(const markdown::Node& node) override;
};

}  // namespace tresslo
