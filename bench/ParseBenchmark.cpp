// Throughput of lexing+parsing and of operator folding, in bytes per second,
// on one Swift file and on inputs of 10x and 100x its size (the file repeated),
// so that the growth of the cost with input size is visible.
//
// The file is TRESSLO_BENCH_SWIFT_FILE when set (use a large real source
// file); otherwise a generated file of ordinary Swift declarations. BM_Parse
// also runs on generated dense test code, one assertion call after another.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "syntax/OperatorFolder.h"
#include "syntax/Parse.h"

namespace {

std::string generatedSource() {
  std::string source = "import Foundation\n\n";
  for (int i = 0; i < 400; ++i) {
    std::string n = std::to_string(i);
    source += "/// Keeps the state of request " + n + ".\n";
    source += "public final class Request" + n + ": Base, @unchecked Sendable {\n";
    source += "    private(set) var values: [String: Int] = [:]\n";
    source +=
        "    @available(iOS 15, *) func run(_ input: Int, label: String = \"x\\(input)\") async throws -> "
        "Int? {\n";
    source += "        guard let value = values[label], value > 0 else { return nil }\n";
    source += "        let total = (value + input) * 2 - input / 3 ?? 0 // adjust\n";
    source += "        return try await items.map { $0.count * total }.filter { $0 > 1 }.reduce(0, +)\n";
    source += "    }\n}\n\n";
  }
  return source;
}

// Dense test code: one assertion call after another, the costliest kind of input per byte.
std::string denseSource() {
  std::string source = "import XCTest\n\nfinal class SessionTests: XCTestCase {\n";
  for (int i = 0; i < 400; ++i) {
    std::string n = std::to_string(i);
    source += "    func testRequest" + n + "() async throws {\n";
    source += "        let request = session.request(\"https://example.com/\\(" + n +
              ")\", method: .get, parameters: [\"a\": " + n + "])\n";
    source += "        XCTAssertEqual(request.response?.statusCode, 200, \"status of " + n + "\")\n";
    source += "        XCTAssertNotNil(request.data)\n";
    source += "        XCTAssertTrue(request.isFinished && !request.isCancelled)\n";
    source += "        expect(result.value?.count).to(equal(" + n + " * 2 + 1))\n";
    source += "        let values = try await items.map { $0.count }.filter { $0 > " + n + " }\n";
    source += "    }\n\n";
  }
  return source + "}\n";
}

const std::string& baseSource() {
  static const std::string source = [] {
    if (const char* path = std::getenv("TRESSLO_BENCH_SWIFT_FILE")) {
      std::ifstream file(path, std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return generatedSource();
  }();
  return source;
}

const std::string& dense() {
  static const std::string source = denseSource();
  return source;
}

std::string repeated(std::int64_t times, const std::string& base = baseSource()) {
  std::string source;
  source.reserve(base.size() * static_cast<std::size_t>(times));
  for (std::int64_t i = 0; i < times; ++i) source += base;
  return source;
}

void reportSize(benchmark::State& state, const std::string& source, const tresslo::syntax::Tree& tree) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * source.size()));
  state.counters["bytes"] = static_cast<double>(source.size());
  // Arena bytes per source byte: the tree's share of peak memory.
  state.counters["arena_per_byte"] =
      static_cast<double>(const_cast<tresslo::syntax::Tree&>(tree).arena().bytesAllocated()) / source.size();
}

void BM_Parse(benchmark::State& state, const std::string& (*base)()) {
  std::string source = repeated(state.range(0), base());
  tresslo::syntax::Tree last = tresslo::syntax::parse("");
  for (auto _ : state) {
    tresslo::syntax::Tree tree = tresslo::syntax::parse(source);
    benchmark::DoNotOptimize(tree.root());
    last = std::move(tree);
  }
  reportSize(state, source, last);
}

void BM_Fold(benchmark::State& state) {
  std::string source = repeated(state.range(0));
  tresslo::syntax::Tree last = tresslo::syntax::parse("");
  for (auto _ : state) {
    state.PauseTiming();
    tresslo::syntax::Tree tree = tresslo::syntax::parse(source);
    state.ResumeTiming();
    tresslo::syntax::foldOperators(tree, tresslo::syntax::OperatorTable::standard());
    benchmark::DoNotOptimize(tree.root());
    state.PauseTiming();
    last = std::move(tree);
    state.ResumeTiming();
  }
  reportSize(state, source, last);
}

void BM_ParseAndFold(benchmark::State& state) {
  std::string source = repeated(state.range(0));
  tresslo::syntax::Tree last = tresslo::syntax::parse("");
  for (auto _ : state) {
    tresslo::syntax::Tree tree = tresslo::syntax::parse(source);
    tresslo::syntax::foldOperators(tree, tresslo::syntax::OperatorTable::standard());
    benchmark::DoNotOptimize(tree.root());
    last = std::move(tree);
  }
  reportSize(state, source, last);
}

}  // namespace

BENCHMARK_CAPTURE(BM_Parse, library, &baseSource)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Parse, dense, &dense)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fold)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseAndFold)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
