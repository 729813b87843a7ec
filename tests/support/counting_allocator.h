#pragma once

#include <cstdint>

namespace orvan::heap {

// A program linked with this counter (the bench, heap_tests) has a global operator new that counts
// the allocations made while a count is open, every thread's: the game's step runs on the thread
// that calls it. Counting costs one flag read an allocation, so timed figures move by less than
// their noise.
class AllocationCount {
 public:
  AllocationCount();
  ~AllocationCount();
  AllocationCount(const AllocationCount&) = delete;
  AllocationCount& operator=(const AllocationCount&) = delete;

  // Allocations since the count was opened.
  std::int64_t Allocations() const;

 private:
  std::int64_t start_;
};

}  // namespace orvan::heap
