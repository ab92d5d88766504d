// Parses every .swift file under the given paths and reports files, bytes,
// round-trip failures (tree text differs from the file), files with
// diagnostics, files whose tree holds missing tokens or unexpected nodes, and
// unsound trees (broken links, positions or lengths).
// Exits non-zero when any file fails a check.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "syntax/OperatorFolder.h"
#include "syntax/Parse.h"
#include "syntax/SourceLocationConverter.h"
#include "syntax/SyntaxVisitor.h"
#include "syntax/TreeVerifier.h"

namespace {

// Directory entries are filtered to regular .swift files, but paths given directly are taken
// whatever they are. Files come in directory-iteration order, unsorted.
std::vector<std::filesystem::path> swiftFiles(const std::vector<std::string>& paths) {
  std::vector<std::filesystem::path> files;
  for (const std::string& path : paths) {
    if (std::filesystem::is_directory(path)) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
        if (entry.is_regular_file() && entry.path().extension() == ".swift") files.push_back(entry.path());
      }
    } else {
      files.emplace_back(path);
    }
  }
  return files;
}

// Counts what recovery left in a tree: missing tokens and unexpected nodes.
struct RecoveryCounter : tresslo::syntax::SyntaxVisitor {
  std::size_t count = 0;
  tresslo::syntax::VisitAction visit(tresslo::syntax::Token* token) override {
    // The bool adds as 0 or 1, and a missing end-of-file token is not counted.
    count += token->isMissing() && token->tokenKind() != tresslo::syntax::TokenKind::endOfFile;
    return tresslo::syntax::VisitAction::visitChildren;
  }
  tresslo::syntax::VisitAction visit(tresslo::syntax::UnexpectedNodes) override {
    ++count;
    // Each group of unexpected nodes counts once; skipping its children keeps tokens inside it
    // from counting again.
    return tresslo::syntax::VisitAction::skipChildren;
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> paths(argv + 1, argv + argc);
  if (paths.empty()) {
    std::cerr << "usage: tresslo_parse_check <file or directory>...\n";
    return 2;
  }
  std::size_t files = 0, bytes = 0, roundTripFailures = 0, filesWithDiagnostics = 0, filesWithRecovery = 0,
              unsoundTrees = 0;
  // Only parse and fold are timed, not reading the file or the checks.
  std::chrono::duration<double> parseTime{};
  for (const auto& path : swiftFiles(paths)) {
    std::ifstream stream(path, std::ios::binary);
    // Read in binary so line endings reach the parser unchanged, since the round-trip check
    // compares byte for byte.
    std::string source((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    auto start = std::chrono::steady_clock::now();
    tresslo::syntax::Tree tree = tresslo::syntax::parse(source);
    tresslo::syntax::foldOperators(tree, tresslo::syntax::OperatorTable::standard());
    parseTime += std::chrono::steady_clock::now() - start;
    ++files;
    bytes += source.size();
    // The tree's text, trivia included, must reproduce the file exactly.
    if (tree.root()->text() != source) {
      ++roundTripFailures;
      std::cout << path.string() << ": round trip failed\n";
    }
    // An empty string from verifyTree means the tree passed.
    if (std::string fault = tresslo::syntax::verifyTree(*tree.root()); !fault.empty()) {
      ++unsoundTrees;
      std::cout << path.string() << ": unsound tree: " << fault << "\n";
    }
    RecoveryCounter recovery;
    recovery.walk(tree.root());
    if (recovery.count > 0) {
      ++filesWithRecovery;
      std::cout << path.string() << ": " << recovery.count << " missing tokens or unexpected nodes\n";
    }
    // Only the first diagnostic is printed, with its line and column and the total count in
    // parentheses.
    if (!tree.diagnostics().empty()) {
      ++filesWithDiagnostics;
      tresslo::syntax::SourceLocationConverter converter(path.string(), tree);
      const auto& first = tree.diagnostics().front();
      auto location = converter.location(first.offset);
      std::cout << path.string() << ':' << location.line << ':' << location.column
                << ": error: " << first.message << " (" << tree.diagnostics().size() << " diagnostics)\n";
    }
  }
  std::cout << "files: " << files << "\nbytes: " << bytes << "\nround-trip failures: " << roundTripFailures
            << "\nfiles with diagnostics: " << filesWithDiagnostics
            << "\nfiles with missing or unexpected nodes: " << filesWithRecovery
            << "\nunsound trees: " << unsoundTrees << "\nparse+fold seconds: " << parseTime.count() << "\n";
  // Any file failing any of the four checks gives exit status 1; a usage error gives 2.
  return roundTripFailures == 0 && filesWithDiagnostics == 0 && filesWithRecovery == 0 && unsoundTrees == 0
             ? 0
             : 1;
}
