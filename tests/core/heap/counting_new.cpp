// Replaces the program's global operator new and delete with malloc and free plus a count of the
// allocations made while an AllocationCount is open. Apart from the tests that use it, so that no
// call of its own is inlined against the library's allocation functions.

#include "counting_new.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace orvan::heap_test {
namespace {

std::atomic<int> openCounts{0};
std::atomic<std::int64_t> allocations{0};

void* Allocate(std::size_t size) {
  if (openCounts.load(std::memory_order_relaxed) > 0) allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null; operator new must not.
  return std::malloc(size == 0 ? 1 : size);
}

void* OrThrow(void* memory) {
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}

}  // namespace

AllocationCount::AllocationCount() : start_(allocations.load(std::memory_order_relaxed)) {
  openCounts.fetch_add(1, std::memory_order_relaxed);
}

AllocationCount::~AllocationCount() { openCounts.fetch_sub(1, std::memory_order_relaxed); }

std::int64_t AllocationCount::Allocations() const {
  return allocations.load(std::memory_order_relaxed) - start_;
}

}  // namespace orvan::heap_test

using orvan::heap_test::Allocate;
using orvan::heap_test::OrThrow;

// The plain and no-throw forms; nothing the hours run asks for over-aligned memory, and the
// library's aligned forms stay its own.
void* operator new(std::size_t size) { return OrThrow(Allocate(size)); }
void* operator new[](std::size_t size) { return OrThrow(Allocate(size)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
