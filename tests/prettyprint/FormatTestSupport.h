#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

#include "tresslo/TressloFormatter.h"
#include "tresslo/Configuration.h"

namespace tresslo {

// A configuration with no rules, so a test sees the layout alone.
inline Configuration layoutConfiguration(int lineLength = 100) {
  Configuration configuration;
  configuration.rules.clear();
  configuration.lineLength = lineLength;
  return configuration;
}

inline std::string formatted(std::string_view source, const Configuration& configuration) {
  TressloFormatter formatter(configuration);
  StringOutputStream output;
  formatter.format(source, output);
  return output.text();
}

// Checks that `input` formats to `expected` and that formatting `expected` changes nothing.
inline void verifyFormat(std::string_view expected, std::string_view input,
                         const Configuration& configuration = layoutConfiguration()) {
  std::string once = formatted(input, configuration);
  EXPECT_EQ(once, expected) << "input:\n" << input;
  EXPECT_EQ(formatted(once, configuration), once) << "formatting again changed the output";
}

// One row of a layout table: what is formatted, with which configuration, and what must come out.
struct FormatCase {
  const char* name;
  Configuration configuration;
  const char* input;
  const char* expected;
};

inline void verifyFormats(std::span<const FormatCase> cases) {
  for (const FormatCase& formatCase : cases) {
    SCOPED_TRACE(formatCase.name);
    verifyFormat(formatCase.expected, formatCase.input, formatCase.configuration);
  }
}

}  // namespace tresslo
