#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/Markdown.h"
#include "syntax/Node.h"

namespace tresslo {

// A declaration's documentation comment parsed as Markdown and sorted into its summary, body and the
// parameter, return and throw fields.
struct DocumentationComment {
  struct Parameter;
  // How parameters were written: under one `Parameters:` item, one `Parameter x:` item each, or both.
  enum class ParameterLayout : std::uint8_t { outline, separated, mixed };

  // The comment in the leading trivia of the node's first token, or nothing.
  static std::optional<DocumentationComment> extractedFrom(const syntax::Node& node);
  // The comment made of the children of a Markdown block (a document, or a parameter's list item).
  static DocumentationComment fromMarkup(const markdown::Node& block);

  // The first block when it is a paragraph.
  std::optional<markdown::Node> briefSummary;
  // The other top-level blocks, without the lists that held only fields.
  std::vector<markdown::Node> bodyNodes;
  std::optional<ParameterLayout> parameterLayout;
  std::vector<Parameter> parameters;
  std::optional<markdown::Node> returns;
  std::optional<markdown::Node> throws;
};

struct DocumentationComment::Parameter {
  std::string name;
  DocumentationComment comment;
};

}  // namespace tresslo
