// The core benchmarks' main: Google Benchmark's own, with two differences that make the figures
// tell what the game sees.
// - A second thread lives for the whole run, as the UI thread does in the game: with one thread
//   only, the standard library counts shared pointers without atomic operations, which the game
//   never gets.
// - Every benchmark is repeated (its median and spread reported) unless --benchmark_repetitions
//   says otherwise; no benchmark fixes its own repetitions, so that flag is always honoured.

#include <benchmark/benchmark.h>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr char kRepetitionsFlag[] = "--benchmark_repetitions";
constexpr char kDefaultRepetitions[] = "--benchmark_repetitions=10";

bool HasFlag(int argc, char** argv, const char* flag) {
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0) return true;
  }
  return false;
}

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
  std::vector<char*> arguments(argv, argv + argc);
  std::string repetitions = kDefaultRepetitions;
  if (!HasFlag(argc, argv, kRepetitionsFlag)) arguments.push_back(repetitions.data());
  int count = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);
  const SecondThread uiThread;
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
