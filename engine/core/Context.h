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
  // `parsedSource` is the text the tree was parsed from, as the tree holds it (see `syntax::parsedRange`).
  Context(Configuration configuration, FindingConsumer findingConsumer, std::filesystem::path fileURL,
          syntax::SourceLocationConverter sourceLocationConverter, Selection selection = Selection::infinite(),
          RuleMask ruleMask = {}, std::string_view parsedSource = {})
      : configuration(std::move(configuration)),
        selection(std::move(selection)),
        findingEmitter(std::move(findingConsumer)),
        fileURL(std::move(fileURL)),
        sourceLocationConverter(std::move(sourceLocationConverter)),
        ruleMask(std::move(ruleMask)),
        parsedSource_(parsedSource) {}

  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  // The finding location of a byte offset of the source.
  Finding::Location location(std::size_t offset) const {
    auto location = sourceLocationConverter.location(static_cast<std::uint32_t>(offset));
    return {std::string(location.fileName), static_cast<int>(location.line), static_cast<int>(location.column)};
  }

  // Whether the configuration turns the rule on (a rule missing from it is off).
  bool ruleIsOn(std::string_view ruleName) const {
    auto entry = configuration.rules.find(ruleName);
    return entry != configuration.rules.end() && entry->second;
  }

  // Whether the rule may act on the node: inside the selection, not switched off there by an ignore directive,
  // and on in the configuration (a rule missing from it is off). The selection and the directives speak of the
  // source as parsed, so a node an earlier rule rewrote is placed by the tokens it kept from it.
  // The cheap tests come first; a whole-file run of a rule no directive names needs no place at all.
  bool ruleApplies(std::string_view ruleName, const syntax::Node& node) const {
    if (!ruleIsOn(ruleName)) return false;
    bool named = ruleMask.disablesAnywhere(ruleName);
    if (!named && selection.isInfinite()) return true;
    auto range = syntax::parsedRange(node, parsedSource_)
                     .value_or(syntax::ParsedRange{node.position(), node.positionAfterSkippingLeadingTrivia(),
                                                   node.endPosition()});
    if (!selection.encloses(range.start, range.end)) return false;
    if (!named) return true;
    return ruleMask.ruleState(ruleName, sourceLocationConverter.location(range.textStart)) != RuleState::disabled;
  }

  // Whether ruleApplies holds for every node of the file, so that a walk need not ask node by node: the rule is
  // on, the selection is the whole file and no directive switches the rule off.
  bool ruleAppliesEverywhere(std::string_view ruleName) const {
    return selection.isInfinite() && !ruleMask.disablesAnywhere(ruleName) && ruleIsOn(ruleName);
  }

  const Configuration configuration;
  const Selection selection;
  const FindingEmitter findingEmitter;
  const std::filesystem::path fileURL;
  const syntax::SourceLocationConverter sourceLocationConverter;
  const RuleMask ruleMask;
  XCTestImportState importsXCTest = XCTestImportState::notDetermined;

 private:
  std::string_view parsedSource_;
};

}  // namespace tresslo
