// libFuzzer target for the whole pipeline: each input is linted and formatted under a few configurations. Any
// input must come through without a crash or sanitizer report; for input that parses cleanly, the output must
// parse cleanly too, keep the input's text apart from whitespace and commas, and format to itself again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "syntax/Parse.h"
#include "tresslo/Configuration.h"
#include "tresslo/ParsingDiagnosticHandler.h"
#include "tresslo/RuleRegistry.h"
#include "tresslo/SwiftLinter.h"
#include "tresslo/TressloFormatter.h"

namespace {

void check(bool condition, std::string_view what, std::string_view configuration, std::string_view output) {
  if (condition) return;
  std::cerr << "fuzz check failed: " << what << " (configuration " << configuration << ")\n--- output\n"
            << output << "\n---\n";
  std::abort();
}

// Every boolean of the configuration, rule switches included, turned the other way.
tresslo::Configuration withBooleansFlipped(const tresslo::Configuration& base, std::int64_t lineLength) {
  nlohmann::json json = nlohmann::json::parse(base.asJsonString());
  auto flip = [](auto& self, nlohmann::json& value) -> void {
    if (value.is_boolean()) {
      value = !value.get<bool>();
    } else if (value.is_object()) {
      for (auto& [key, child] : value.items()) self(self, child);
    }
  };
  flip(flip, json);
  tresslo::Configuration configuration = tresslo::Configuration::fromJson(json.dump());
  configuration.lineLength = lineLength;
  return configuration;
}

struct NamedConfiguration {
  std::string name;
  tresslo::Configuration configuration;
};

std::vector<NamedConfiguration> makeConfigurations() {
  tresslo::Configuration defaults;
  tresslo::Configuration narrowest;
  narrowest.lineLength = 1;
  tresslo::Configuration tabs;
  tabs.indentation = tresslo::Indent::tabs(1);
  return {{"defaults", defaults},
          {"booleans flipped, lineLength 40", withBooleansFlipped(defaults, 40)},
          {"lineLength 1", narrowest},
          {"tabs", tabs}};
}

std::string withoutWhitespaceAndCommas(std::string_view text) {
  std::string kept;
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != ',') kept += c;
  }
  return kept;
}

// Whether a rewriting rule is on: then the output may hold other tokens than the input.
bool rewritesCode(const tresslo::Configuration& configuration) {
  for (const auto& rule : tresslo::RuleRegistry::rules) {
    auto entry = configuration.rules.find(rule.name);
    if (rule.kind == tresslo::RuleKind::Rewriting && entry != configuration.rules.end() && entry->second)
      return true;
  }
  return false;
}

bool parsesCleanly(std::string_view source) { return tresslo::syntax::parse(source).diagnostics().empty(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<NamedConfiguration> configurations = makeConfigurations();
  std::string_view source(reinterpret_cast<const char*>(data), size);
  bool clean = parsesCleanly(source);
  auto refuse = [](const tresslo::ParsingDiagnostic&) {};
  for (const auto& [name, configuration] : configurations) {
    tresslo::SwiftLinter linter(configuration, [](const tresslo::Finding&) {});
    tresslo::TressloFormatter formatter(configuration);
    if (!clean) {
      // Invalid input only has to come through unharmed.
      try {
        linter.lint(source);
        tresslo::StringOutputStream ignored;
        formatter.format(source, ignored);
      } catch (const std::exception&) {
        // A clear error is a fine answer to invalid input.
      }
      continue;
    }
    linter.lint(source, std::nullopt, {}, refuse);
    tresslo::StringOutputStream first;
    try {
      formatter.format(source, first, std::nullopt, tresslo::Selection::infinite(), {}, refuse);
    } catch (const std::exception& error) {
      check(false, std::string("valid input refused: ") + error.what(), name, {});
    }
    check(parsesCleanly(first.text()), "output does not parse cleanly", name, first.text());
    if (!rewritesCode(configuration))
      check(withoutWhitespaceAndCommas(first.text()) == withoutWhitespaceAndCommas(source),
            "output text differs beyond whitespace and commas", name, first.text());
    tresslo::StringOutputStream second;
    formatter.format(first.text(), second, std::nullopt, tresslo::Selection::infinite(), {}, refuse);
    check(second.text() == first.text(), "formatting the output again changes it", name, second.text());
  }
  return 0;
}
