#include "rules/UseTripleSlashForDocumentationComments.h"

#include <string>

#include "rules/DocumentationCommentText.h"
#include "rules/EngineRules.h"
#include "rules/SyntaxHelpers.h"

namespace tresslo::rules {

using namespace syntax;

Node* UseTripleSlashForDocumentationComments::withLineComments(Node* declaration) {
  Token* first = declaration->firstPresentToken();
  // Nearly every declaration has no block comment before it, and that takes no parsing of its comments.
  if (!first || first->leadingTrivia().text().find("/**") == std::string_view::npos) return declaration;
  auto comment = DocumentationCommentText::extractedFrom(first->leadingTrivia());
  if (!comment || comment->introducer == DocumentationCommentText::Introducer::line) return declaration;
  diagnose({"replace documentation block comments with documentation line comments"}, first,
           FindingAnchor::leadingTrivia(comment->startIndex));

  std::string trivia;
  std::uint32_t index = 0;
  for (auto piece : first->leadingTrivia()) {
    if (index++ == comment->startIndex) break;
    trivia += piece.text;
  }
  // The whitespace that ended the block (the line holding `*/`, or the space before it) is no line of text.
  std::string_view text = comment->text;
  text = text.substr(0, text.find_last_not_of(" \t\n") + 1);
  while (true) {
    auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.find_first_not_of(" \t") == std::string_view::npos) {
      trivia += "///\n";
    } else {
      trivia.append("/// ").append(line) += '\n';
    }
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return withLeadingTrivia(tree(), declaration, trivia);
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(UseTripleSlashForDocumentationComments)
