/*
 * Sorts a Markdown-parsed documentation comment into a DocumentationComment. fromMarkup takes a
 * leading paragraph as the summary and hands each unordered list to FieldExtraction.
 * FieldExtraction moves `Parameters:` outlines, per-parameter items and `Returns`/`Throws` fields
 * into the comment. A list left with no items is dropped from the body, while other blocks go to
 * the body as they are. Each parameter's description is passed through fromMarkup again, so it
 * gets its own summary and body.
 */
#include "rules/DocumentationComment.h"

#include "rules/DocumentationCommentText.h"
#include "rules/FieldMarkupRewriters.h"

namespace tresslo {

namespace {

using markdown::Kind;
using markdown::Node;

// The first text run of the item's first paragraph, or nothing.
std::optional<Node> firstRun(const Node& item) {
  // The item's first child must be a paragraph whose first child is text; anything else, such as
  // an item that opens with emphasis, yields nothing.
  if (item.childCount() == 0) return std::nullopt;
  Node paragraph = item.child(0);
  if (paragraph.kind() != Kind::paragraph || paragraph.childCount() == 0) return std::nullopt;
  Node run = paragraph.child(0);
  return run.kind() == Kind::text ? std::optional(run) : std::nullopt;
}

bool isParameterOutline(const Node& item) {
  auto run = firstRun(item);
  if (!run) return false;
  // Case and surrounding spaces or tabs are ignored, so "  PARAMETERS: " matches, but extra text
  // in the same run does not.
  return lowercased(trimmedOfSpacesAndTabs(run->literal())) == "parameters:";
}

// Sorts the fields out of one unordered list, leaving in `items` what is not a field.
class FieldExtraction {
 public:
  explicit FieldExtraction(DocumentationComment& comment) : comment_(comment) {}

  std::vector<Node> run(const Node& list) {
    // The three passes run in this order over a copy of the items. An item taken by one pass is
    // gone before the next, so an outline is never also read as a separated or simple field.
    std::vector<Node> items = list.children();
    std::erase_if(items, [this](const Node& item) { return extractOutline(item); });
    std::erase_if(items, [this](const Node& item) { return extractSeparated(item); });
    std::erase_if(items, [this](const Node& item) { return extractSimpleField(item); });
    return items;
  }

 private:
  bool extractOutline(const Node& item) {
    if (!isParameterOutline(item)) return false;
    // Child 0 is the "Parameters:" paragraph. The nested lists after it hold one item per
    // parameter, and other children are ignored.
    for (std::uint32_t index = 1; index < item.childCount(); ++index) {
      Node nested = item.child(index);
      if (nested.kind() != Kind::unorderedList) continue;
      for (const Node& parameterItem : nested.children()) {
        ParameterOutlineMarkupRewriter rewriter(parameterItem, false);
        auto rewritten = rewriter.visit(parameterItem);
        // An item the rewriter cannot name is skipped, yet the outline item itself still counts as
        // extracted and leaves the list.
        if (!rewriter.parameterName || !rewritten) continue;
        comment_.parameters.push_back(
            {*rewriter.parameterName, DocumentationComment::fromMarkup(*rewritten)});
        comment_.parameterLayout = DocumentationComment::ParameterLayout::outline;
      }
    }
    return true;
  }

  bool extractSeparated(const Node& item) {
    ParameterOutlineMarkupRewriter rewriter(item, true);
    auto rewritten = rewriter.visit(item);
    if (!rewriter.parameterName || !rewritten) return false;
    comment_.parameters.push_back({*rewriter.parameterName, DocumentationComment::fromMarkup(*rewritten)});
    using Layout = DocumentationComment::ParameterLayout;
    auto& layout = comment_.parameterLayout;
    // The first separated item sets the layout. Outlines are extracted in an earlier pass, so an
    // outline and a separated item in one list give mixed.
    if (!layout) {
      layout = Layout::separated;
    } else if (*layout == Layout::outline) {
      layout = Layout::mixed;
    }
    return true;
  }

  bool extractSimpleField(const Node& item) {
    SimpleFieldMarkupRewriter rewriter(item);
    rewriter.visit(item);
    // Both a field name and its paragraph are required.
    if (!rewriter.fieldName || !rewriter.paragraph) return false;
    auto name = lowercased(*rewriter.fieldName);
    // Names compare lowercased, so "Returns" and "returns" are one field; a repeat replaces the
    // earlier one, and other names stay in the list.
    if (name == "returns") {
      comment_.returns = rewriter.paragraph->detached();
    } else if (name == "throws") {
      comment_.throws = rewriter.paragraph->detached();
    } else {
      return false;
    }
    return true;
  }

  DocumentationComment& comment_;
};

}  // namespace

DocumentationComment DocumentationComment::fromMarkup(const Node& block) {
  DocumentationComment comment;
  std::vector<Node> blocks = block.children();
  auto rest = blocks.begin();
  // Only a paragraph in first place becomes the summary; a comment that opens with a list or
  // heading has none.
  if (rest != blocks.end() && rest->kind() == Kind::paragraph) comment.briefSummary = *rest++;
  for (; rest != blocks.end(); ++rest) {
    if (rest->kind() != Kind::unorderedList) {
      comment.bodyNodes.push_back(*rest);
      continue;
    }
    // A list that keeps any other item stays as written, its fields included.
    if (!FieldExtraction(comment).run(*rest).empty()) comment.bodyNodes.push_back(*rest);
  }
  return comment;
}

std::optional<DocumentationComment> DocumentationComment::extractedFrom(const syntax::Node& node) {
  const syntax::Token* token = node.firstToken();
  // A node without tokens has no trivia to read.
  if (!token) return std::nullopt;
  auto text = DocumentationCommentText::extractedFrom(token->leadingTrivia());
  if (!text) return std::nullopt;
  return fromMarkup(markdown::parse(text->text));
}

}  // namespace tresslo
