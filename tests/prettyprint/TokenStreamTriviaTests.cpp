#include <gtest/gtest.h>

#include "FormatTestSupport.h"

namespace tresslo {
namespace {

// A blank line that holds spaces is a blank line, whether or not existing line breaks are respected.
TEST(TokenStreamTrivia, BlankLineHoldingSpacesSurvives) {
  Configuration configuration = layoutConfiguration();
  configuration.respectsExistingLineBreaks = false;
  verifyFormat("struct S {\n  let a = 1\n\n  let b = 2\n}\n",
               "struct S {\n  let a = 1\n    \n  let b = 2\n}\n", configuration);
  // Indented blank lines read back as they were written.
  configuration.indentBlankLines = true;
  verifyFormat("struct S {\n  let a = 1\n  \n  let b = 2\n}\n", "struct S {\n  let a = 1\n\n  let b = 2\n}\n",
               configuration);
}

}  // namespace
}  // namespace tresslo
