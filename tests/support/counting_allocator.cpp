// Replaces the global operator new and delete of the program it is linked into (every form: plain, array,
// no-throw and over-aligned) with malloc and free plus a count of the allocations made while an
// AllocationCount is open.

#include "counting_allocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace orvan::heap {
namespace {

// The number of counts now open rather than a flag, so nested or overlapping counts work: counting
// goes on until the last one closes.
std::atomic<int> openCounts{0};
// A running total that is never reset; each count subtracts the value it started from.
std::atomic<std::int64_t> allocations{0};

void CountOne() {
  // Relaxed order is enough, because the counters guard no other memory and each update is atomic
  // by itself.
  if (openCounts.load(std::memory_order_relaxed) > 0) allocations.fetch_add(1, std::memory_order_relaxed);
}

void* Allocate(std::size_t size) {
  CountOne();
  // malloc(0) may return null; operator new must not.
  return std::malloc(size == 0 ? 1 : size);
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  CountOne();
  const auto align = static_cast<std::size_t>(alignment);
  // aligned_alloc wants a size that is a multiple of the alignment.
  const std::size_t rounded = (size + align - 1) / align * align;
  // 20 bytes at alignment 16 round up to 32; 0 bytes stay 0 and get one full alignment unit
  // instead, so the request is never empty.
  return std::aligned_alloc(align, rounded == 0 ? align : rounded);
}

// Kept apart from the allocation so that the throwing forms turn null into bad_alloc while the
// no-throw forms hand null back.
void* OrThrow(void* memory) {
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}

}  // namespace

// Remembers the total before opening: a start of 40 and a later total of 43 make 3, whatever
// earlier counts had seen.
AllocationCount::AllocationCount() : start_(allocations.load(std::memory_order_relaxed)) {
  openCounts.fetch_add(1, std::memory_order_relaxed);
}

AllocationCount::~AllocationCount() { openCounts.fetch_sub(1, std::memory_order_relaxed); }

std::int64_t AllocationCount::Allocations() const {
  return allocations.load(std::memory_order_relaxed) - start_;
}

}  // namespace orvan::heap

using orvan::heap::Allocate;
using orvan::heap::AllocateAligned;
using orvan::heap::OrThrow;

// Each form calls the allocator itself instead of another form, so one new counts once.
void* operator new(std::size_t size) { return OrThrow(Allocate(size)); }
void* operator new[](std::size_t size) { return OrThrow(Allocate(size)); }
// No OrThrow here: an exception leaving a noexcept function would end the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return OrThrow(AllocateAligned(size, alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return OrThrow(AllocateAligned(size, alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return AllocateAligned(size, alignment);
}

// Memory from malloc and from aligned_alloc is released alike by free, so every form ends there
// and the size and alignment arguments go unused. Releases are not counted.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
