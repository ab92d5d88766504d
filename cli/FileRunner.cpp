/*
 * Runs process on every index, on several threads when allowed, while emit sees the results in
 * index order on the calling thread. Workers claim indices from an atomic counter and store each
 * result under the mutex, and the caller waits for each index i in turn before emitting it.
 */
#include "cli/FileRunner.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace tresslo::cli {

void runInOrder(std::size_t count, bool parallel, const std::function<FileResult(std::size_t)>& process,
                const std::function<void(std::size_t, FileResult&)>& emit) {
  // Example: 8 hardware threads and 3 files give 3 workers. A hardware_concurrency of 0 counts as
  // 1, and zero files take the serial path, which does nothing.
  std::size_t workers = parallel ? std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), count) : 1;
  if (workers <= 1) {
    for (std::size_t i = 0; i < count; ++i) {
      FileResult result = process(i);
      emit(i, result);
    }
    return;
  }

  std::vector<std::optional<FileResult>> results(count);
  std::mutex mutex;
  std::condition_variable ready;
  std::atomic<std::size_t> next{0};
  std::vector<std::jthread> threads;
  for (std::size_t w = 0; w < workers; ++w) {
    threads.emplace_back([&] {
      for (std::size_t i; (i = next.fetch_add(1)) < count;) {
        FileResult result = process(i);
        std::lock_guard lock(mutex);
        results[i] = std::move(result);
        ready.notify_one();
      }
    });
  }
  for (std::size_t i = 0; i < count; ++i) {
    std::unique_lock lock(mutex);
    ready.wait(lock, [&] { return results[i].has_value(); });
    FileResult result = std::move(*results[i]);
    // Each result is reset once emitted, so finished results do not pile up while later ones wait.
    results[i].reset();
    lock.unlock();
    emit(i, result);
  }
}

}  // namespace tresslo::cli
