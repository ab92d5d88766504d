#pragma once

#include <filesystem>
#include <optional>

#include "tresslo/Finding.h"
#include "tresslo/Selection.h"
#include "tresslo/Configuration.h"
#include "core/RuleMask.h"
#include "syntax/Node.h"
#include "syntax/SourceLocationConverter.h"

namespace tresslo {

enum class XCTestImportState { notDetermined, importsXCTest, doesNotImportXCTest };

// The state shared by everything in one formatting or linting run. Built by the front end, dropped when the
// run ends; only `importsXCTest` changes during the run.
class Context {
 public:
  Context(Configuration configuration, FindingConsumer findingConsumer, std::filesystem::path fileURL,
          syntax::SourceLocationConverter sourceLocationConverter, Selection selection = Selection::infinite(),
          RuleMask ruleMask = {})
      : configuration(std::move(configuration)),
        selection(std::move(selection)),
        findingEmitter(std::move(findingConsumer)),
        fileURL(std::move(fileURL)),
        sourceLocationConverter(std::move(sourceLocationConverter)),
        ruleMask(std::move(ruleMask)) {}

  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  // The finding location of a byte offset of the source.
  Finding::Location location(std::size_t offset) const {
    auto location = sourceLocationConverter.location(static_cast<std::uint32_t>(offset));
    return {std::string(location.fileName), static_cast<int>(location.line), static_cast<int>(location.column)};
  }

  // Whether the node, trivia included, lies wholly inside one selected range.
  bool isInsideSelection(const syntax::Node& node) const {
    return selection.encloses(node.position(), node.endPosition());
  }

  // Whether the rule may act on the node: inside the selection, not switched off there by an ignore directive,
  // and on in the configuration (a rule missing from it is off).
  // The cheap tests come first; a rule no directive names skips the position lookup.
  bool ruleApplies(std::string_view ruleName, const syntax::Node& node) const {
    auto entry = configuration.rules.find(ruleName);
    if (entry == configuration.rules.end() || !entry->second || !isInsideSelection(node)) return false;
    if (!ruleMask.disablesAnywhere(ruleName)) return true;
    auto start = sourceLocationConverter.location(node.positionAfterSkippingLeadingTrivia());
    return ruleMask.ruleState(ruleName, start) != RuleState::disabled;
  }

  // Whether ruleApplies holds for every node of the file, so that a walk need not ask node by node: the rule is
  // on, the selection is the whole file and no directive switches the rule off.
  bool ruleAppliesEverywhere(std::string_view ruleName) const {
    if (!selection.isInfinite() || ruleMask.disablesAnywhere(ruleName)) return false;
    auto entry = configuration.rules.find(ruleName);
    return entry != configuration.rules.end() && entry->second;
  }

  const Configuration configuration;
  const Selection selection;
  const FindingEmitter findingEmitter;
  const std::filesystem::path fileURL;
  const syntax::SourceLocationConverter sourceLocationConverter;
  const RuleMask ruleMask;
  XCTestImportState importsXCTest = XCTestImportState::notDetermined;
};

}  // namespace tresslo
