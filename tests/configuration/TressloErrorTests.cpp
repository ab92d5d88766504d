/*
 * Tests TressloError's factory functions: each builds an error with a fixed what() text, and
 * equality and std::hash both take the payload into account.
 */
#include "tresslo/TressloError.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace tresslo {
namespace {

TEST(TressloError, MessagesAreFixed) {
  struct Case {
    TressloError error;
    const char* message;
  };
  const Case cases[] = {
      {TressloError::unrecognizedExperimentalFeature("Foo"),
       "experimental feature 'Foo' was not recognized by the Swift parser"},
      {TressloError::configurationDumpFailed("boom"), "dumping configuration failed: boom"},
      {TressloError::unsupportedConfigurationVersion(2, 1),
       "This version of the formatter does not support configuration version 2. The highest supported version "
       "is 1."},
      {TressloError::fileNotReadable(), "file is not readable or does not exist"},
      {TressloError::isDirectory(), "requested path is a directory, not a file"},
      {TressloError::fileContainsInvalidSyntax(), "file contains invalid Swift syntax"},
  };
  // Feature names and version numbers are substituted into the text, and every other kind has a
  // constant message.
  for (const auto& c : cases) EXPECT_STREQ(c.error.what(), c.message);
}

TEST(TressloError, EqualityAndHashCoverThePayload) {
  EXPECT_EQ(TressloError::unrecognizedExperimentalFeature("a"), TressloError::unrecognizedExperimentalFeature("a"));
  EXPECT_FALSE(TressloError::unrecognizedExperimentalFeature("a") ==
               TressloError::unrecognizedExperimentalFeature("b"));
  // Errors of one kind with different payloads compare unequal.
  EXPECT_FALSE(TressloError::unsupportedConfigurationVersion(2, 1) ==
               TressloError::unsupportedConfigurationVersion(3, 1));
  std::unordered_set<TressloError> set{TressloError::isDirectory(), TressloError::isDirectory(),
                                       TressloError::fileNotReadable()};
  // Two isDirectory errors collapse into one set entry, so hashing and equality agree.
  EXPECT_EQ(set.size(), 2u);
}

}  // namespace
}  // namespace tresslo
