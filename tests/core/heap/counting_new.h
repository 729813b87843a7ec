#pragma once

#include <cstdint>

namespace orvan::heap_test {

// This program's global operator new counts the allocations made while a count is open.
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

}  // namespace orvan::heap_test
