/*
 * Gives each test a fresh directory made by mkdtemp under /tmp and removes it, with everything
 * inside, after the test. The helpers take paths relative to that directory, and write creates any
 * missing parent directories before writing the bytes as given.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tresslo::cli {

// A fresh directory per test with helpers to write and read files below it.
class TemporaryTree : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the trailing XXXXXX in place, so the template has to be a writable array
    // rather than a string literal.
    char scratch[] = "/tmp/tresslo-tree-XXXXXX";
    root_ = ::mkdtemp(scratch);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  std::string write(const std::filesystem::path& relative, const std::string& text) {
    std::filesystem::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative, std::ios::binary) << text;
    return (root_ / relative).string();
  }
  std::string read(const std::filesystem::path& relative) const {
    std::stringstream content;
    content << std::ifstream(root_ / relative, std::ios::binary).rdbuf();
    return content.str();
  }
  std::string path(const std::filesystem::path& relative) const { return (root_ / relative).string(); }

  std::filesystem::path root_;
};

}  // namespace tresslo::cli
