// The core benchmarks' main: Google Benchmark's own, with two differences that make the figures
// tell what the game sees.
// - A second thread lives for the whole run, as the UI thread does in the game: with one thread
//   only, the standard library counts shared pointers without atomic operations, which the game
//   never gets.
// - Every benchmark is repeated (its median and spread reported) unless --benchmark_repetitions
//   says otherwise; no benchmark fixes its own repetitions, so that flag is always honoured.

#include <benchmark/benchmark.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "bench_arguments.h"

namespace {

constexpr int kDefaultRepetitions = 10;

// A thread that sleeps until the run ends.
class SecondThread {
 public:
  SecondThread()
      : thread_([this] {
          std::unique_lock lock(mutex_);
          wake_.wait(lock, [this] { return done_; });
        }) {}
  ~SecondThread() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  SecondThread(const SecondThread&) = delete;
  SecondThread& operator=(const SecondThread&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::thread thread_;
};

}  // namespace

int main(int argc, char** argv) {
  orvan::bench::ArgumentsWithRepetitions arguments(argc, argv, kDefaultRepetitions);
  const SecondThread uiThread;
  benchmark::Initialize(arguments.Count(), arguments.Values());
  if (benchmark::ReportUnrecognizedArguments(*arguments.Count(), arguments.Values())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
