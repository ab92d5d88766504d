/*
 * Reorders the top-level lines of a file so that the sortable imports of each section come right
 * after any file header, grouped and sorted. visit cuts the lines from linesOf into sections at
 * each import the rule may not touch and at each line that must keep what stands above it.
 * writeSection reorders one section, with ordered sorting and deduplicating each group and
 * reportOrder emitting findings. rebuilt turns the new line order back into statements, moving
 * comment and blank lines into leading trivia.
 */
#include "rules/OrderedImports.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "rules/EngineRules.h"
#include "rules/SyntaxHelpers.h"

namespace tresslo::rules {

using namespace syntax;
using orderedimports::LineType;

namespace {

// The import groups in the order they are written.
constexpr LineType importGroups[] = {LineType::regularImport, LineType::declImport,
                                     LineType::implementationOnlyImport, LineType::testableImport};

std::size_t groupIndex(LineType type) {
  return std::ranges::find(importGroups, type) - std::begin(importGroups);
}

// A line standing for one blank line between lists.
const orderedimports::Line blankLine{};

bool isBlank(const orderedimports::Line* line) { return line->type() == LineType::blankLine; }

// Below an import, a line opening with `/x/` would read as a division, so such a line keeps what stands above
// it.
bool keepsLineAbove(const orderedimports::Line& line) {
  return line.type() == LineType::codeBlock && opensWithBareRegexLiteral(line.statements().front());
}

}  // namespace

Node* OrderedImports::visitAny(Node* node) {
  // Other nodes are returned as they stand, so nothing below the source file is rewritten.
  return node->is(NodeKind::SourceFile) ? FormatRule::visitAny(node) : node;
}

Node* OrderedImports::visit(SourceFile node) {
  std::vector<Line> lines =
      orderedimports::linesOf(node, [this](Node* statement) { return ruleApplies(*statement); });
  if (std::ranges::none_of(lines, [](const Line& line) { return line.importCodeBlock() != nullptr; }))
    return node;

  Lines output;
  std::size_t sectionStart = 0;
  // Where the blank line after the last unsortable import ends; an unsortable import right below drops it.
  std::size_t afterUnsortable = 0;
  // The index runs one past the end so that the final pass writes the last section.
  for (std::size_t index = 0; index <= lines.size(); ++index) {
    const Line::ImportCodeBlock* import = index < lines.size() ? lines[index].importCodeBlock() : nullptr;
    // Sortable imports and ordinary lines stay in the current section; only an unsortable import
    // or a line that keeps the line above closes it.
    if (index < lines.size() && (import ? import->sortable : !keepsLineAbove(lines[index]))) continue;
    // An import the rule may not touch ends a section and stays, with the comment lines right above it; so
    // does a line that must keep what stands above it.
    std::size_t kept = index;
    while (index < lines.size() && kept > sectionStart && lines[kept - 1].type() == LineType::comment) --kept;
    // Only the first section can open the file, so only it is checked for a header.
    writeSection(std::span(lines).subspan(sectionStart, kept - sectionStart), sectionStart == 0, output);
    if (index == lines.size()) break;
    // Nothing was written since the previous unsortable import, so its blank line goes, keeping
    // two such imports in a row together.
    if (afterUnsortable > 0 && output.size() == afterUnsortable) output.pop_back();
    if (kept > 0 && lines[kept - 1].type() == LineType::blankLine && !output.empty() &&
        !isBlank(output.back()))
      output.push_back(&blankLine);
    for (std::size_t line = kept; line <= index; ++line) output.push_back(&lines[line]);
    // An import is always followed by a blank line, other lines only when one followed them in the
    // input.
    if (import || (index + 1 < lines.size() && lines[index + 1].type() == LineType::blankLine))
      output.push_back(&blankLine);
    afterUnsortable = import ? output.size() : 0;
    sectionStart = index + 1;
  }
  while (!output.empty() && isBlank(output.back())) output.pop_back();
  return rebuilt(node, output);
}

void OrderedImports::writeSection(std::span<const Line> section, bool startsFile, Lines& output) {
  std::size_t start = 0;
  Lines header;
  if (startsFile) {
    // Comment lines followed by a blank line, and a file-wide ignore comment, stay on top as the file header.
    bool commentAbove = false;
    // With [comment, blank, comment, import], the blank sets start to 2, so the first comment is
    // the header and the second travels with the import.
    for (std::size_t index = 0; index < section.size() && !section[index].syntaxNode; ++index) {
      bool isComment = section[index].type() == LineType::comment;
      commentAbove = commentAbove || isComment;
      if ((!isComment && commentAbove) || (isComment && section[index].leadingTrivia.text().find(
                                                            "tresslo-ignore-file") != std::string_view::npos))
        start = index + 1;
    }
    for (std::size_t index = 0; index < start; ++index) header.push_back(&section[index]);
    while (!header.empty() && isBlank(header.front())) header.erase(header.begin());
    while (!header.empty() && isBlank(header.back())) header.pop_back();
  }

  std::array<std::vector<Import>, groupCount> groups;
  std::array<bool, groupCount> groupsSeen{};
  Lines rest;
  Lines pending;
  bool afterCode = false;
  for (const Line& line : section.subspan(start)) {
    LineType type = line.type();
    // Comment and blank lines wait until the next line decides where they go.
    if (type == LineType::comment || type == LineType::blankLine) {
      pending.push_back(&line);
    } else if (type == LineType::codeBlock) {
      rest.insert(rest.end(), pending.begin(), pending.end());
      rest.push_back(&line);
      pending.clear();
      afterCode = true;
    } else {
      // Only the run of comment lines right above the import travels with it: with [comment,
      // blank, comment] above, the last comment travels and the first two stay among the rest.
      auto travelling = std::find_if(pending.rbegin(), pending.rend(), [](const Line* above) {
                          return above->type() != LineType::comment;
                        }).base();
      rest.insert(rest.end(), pending.begin(), travelling);
      reportOrder(line, afterCode, groupsSeen);
      std::size_t group = groupIndex(type);
      groupsSeen[group] = true;
      groups[group].push_back({&line, Lines(travelling, pending.end())});
      pending.clear();
    }
  }
  rest.insert(rest.end(), pending.begin(), pending.end());
  while (!rest.empty() && isBlank(rest.front())) rest.erase(rest.begin());

  // The header, the four groups in importGroups order and the rest follow each other with one
  // blank line between non-empty lists.
  std::vector<Lines> lists{std::move(header)};
  for (const auto& group : groups) lists.push_back(ordered(group));
  lists.push_back(std::move(rest));
  bool first = true;
  for (const Lines& list : lists) {
    if (list.empty()) continue;
    if (!first) output.push_back(&blankLine);
    first = false;
    output.insert(output.end(), list.begin(), list.end());
  }
}

void OrderedImports::reportOrder(const Line& import, bool afterCode,
                                 const std::array<bool, groupCount>& groupsSeen) {
  Node* statement = import.importCodeBlock()->statement;
  if (afterCode) diagnose({"place imports at the top of the file"}, statement);
  std::size_t group = groupIndex(import.type());
  // Counts down from the last group to the one after this import's and reports each later group
  // already seen: a regular import after a testable one gets "place regular imports before
  // testable imports".
  for (std::size_t later = groupCount; later-- > group + 1;) {
    if (!groupsSeen[later]) continue;
    diagnose({"place " + std::string(description(importGroups[group])) + " imports before " +
              std::string(description(importGroups[later])) + " imports"},
             statement);
  }
}

OrderedImports::Lines OrderedImports::ordered(const std::vector<Import>& group) {
  std::vector<Import> kept;
  std::unordered_map<std::string, std::size_t> keptByFullText;
  std::optional<std::size_t> previous;
  bool sortReported = false;
  for (const Import& import : group) {
    Node* statement = import.line->importCodeBlock()->statement;
    std::string fullText = import.line->fullText();
    // Duplicates are found by the whole trimmed statement, so `@testable import A` and `import A`
    // are not duplicates.
    auto duplicate = keptByFullText.find(fullText);
    if (duplicate != keptByFullText.end()) {
      diagnose({"remove this duplicate import"}, statement);
      Import& original = kept[duplicate->second];
      bool trailingComment = import.line->trailingTrivia.containsComment();
      // When both copies carry a trailing comment, neither is dropped and the later one is kept as
      // an import of its own.
      if (!trailingComment || !original.line->trailingTrivia.containsComment()) {
        original.commentLines.insert(original.commentLines.end(), import.commentLines.begin(),
                                     import.commentLines.end());
        // The import that goes may have a comment in front of it on its line: it becomes a comment line.
        const Line* dropped = trailingComment ? original.line : import.line;
        if (dropped->leadingTrivia.containsComment()) {
          original.commentLines.push_back(
              &movedComments_.emplace_back(Line{dropped->leadingTrivia, {}, std::nullopt}));
        }
        if (trailingComment) original.line = import.line;
        continue;
      }
    } else if (previous && !sortReported && import.line->name() < kept[*previous].line->name()) {
      diagnose({"sort import statements lexicographically"}, statement);
      sortReported = true;
    }
    kept.push_back(import);
    previous = kept.size() - 1;
    keptByFullText[fullText] = *previous;
  }
  // The sort is stable, so imports with the same path keep their order of appearance.
  std::ranges::stable_sort(kept, {}, [](const Import& import) { return import.line->name(); });
  Lines lines;
  for (const Import& import : kept) {
    lines.insert(lines.end(), import.commentLines.begin(), import.commentLines.end());
    lines.push_back(import.line);
  }
  return lines;
}

Node* OrderedImports::rebuilt(SourceFile file, const Lines& output) {
  std::vector<Node*> items;
  std::string pending;
  // The first line gets no line break in front of it, unless a shebang line stands above it.
  bool lineAbove = file.shebang() != nullptr;
  for (const Line* line : output) {
    std::string_view lineBreak = lineAbove ? "\n" : "";
    lineAbove = true;
    if (!line->syntaxNode) {
      // Comment and blank lines gather as text for the next statement: [comment "// a", blank,
      // import] puts "// a", two line breaks and then the import's own leading text in front of
      // the import.
      pending.append(lineBreak).append(line->leadingTrivia.text());
      continue;
    }
    std::vector<Node*> statements = line->statements();
    std::string leading = std::move(pending);
    pending.clear();
    leading.append(lineBreak).append(line->leadingTrivia.text());
    Node* first = statements.front();
    // The first statement is rebuilt only when its leading trivia changes; the other statements on
    // its line are kept as they are.
    items.push_back(leading == first->firstPresentToken()->leadingTrivia().text()
                        ? first
                        : withLeadingTrivia(tree(), first, leading));
    items.insert(items.end(), statements.begin() + 1, statements.end());
  }
  auto original = file.statements().node()->children();
  if (pending.empty() && std::ranges::equal(items, original)) return file;

  Node* result = tree().withChild(file, SourceFile::Slot::statements,
                                  tree().makeNode(NodeKind::CodeBlockItemList, items));
  if (pending.empty()) return result;
  // Lines that came last, with no statement below them any more, go in front of the end of the file.
  Token* end = file.endOfFile();
  return tree().withChild(SourceFile(result), SourceFile::Slot::endOfFile,
                          tree().withTrivia(end, pending + std::string(end->leadingTrivia().text()),
                                            end->trailingTrivia().text()));
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(OrderedImports)
