// libFuzzer target: any input must parse and fold without a crash, into a
// sound tree whose text is the input byte for byte.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "syntax/OperatorFolder.h"
#include "syntax/Parse.h"
#include "syntax/SyntaxVisitor.h"
#include "syntax/TreeVerifier.h"

namespace {

// Aborting makes the fuzzer record the input as a crash and print the failed check.
void check(bool condition, std::string_view what) {
  if (condition) return;
  std::cerr << "fuzz check failed: " << what << '\n';
  std::abort();
}

// Overrides only the Token handler and adds each token's full length, trivia included; interior
// nodes keep the default and have their children entered.
struct TokenCounter : tresslo::syntax::SyntaxVisitor {
  std::size_t bytes = 0;
  tresslo::syntax::VisitAction visit(tresslo::syntax::Token* token) override {
    bytes += token->totalLength();
    return tresslo::syntax::VisitAction::visitChildren;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view source(reinterpret_cast<const char*>(data), size);
  tresslo::syntax::Tree tree = tresslo::syntax::parse(source);
  // The tree's text must reproduce the input exactly, both before folding and after.
  check(tree.root()->text() == source, "parsed tree text differs from the input");
  check(tresslo::syntax::verifyTree(*tree.root()).empty(), "parsed tree is unsound");
  // Folding changes the tree in place, so the tree is verified again afterwards.
  tresslo::syntax::foldOperators(tree, tresslo::syntax::OperatorTable::standard());
  check(tree.root()->text() == source, "folded tree text differs from the input");
  std::string fault = tresslo::syntax::verifyTree(*tree.root());
  if (!fault.empty()) std::cerr << fault << '\n';
  check(fault.empty(), "folded tree is unsound");
  TokenCounter counter;
  counter.walk(tree.root());
  // Tokens lie end to end over the text, so their lengths must add up to the input's size.
  check(counter.bytes == size, "tokens do not cover the input");
  return 0;
}
