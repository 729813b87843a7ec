#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace orvan {

// The standard's mt19937_64, output for output (the same seed gives the same sequence), made a
// block at a time: each refill twists the whole state and tempers all 312 outputs in loops without
// a branch, so a draw is an index check and a read. (The standard library's engine tempers each
// output as it is drawn and twists with a branch on a random bit; this one draws about three times
// as fast.)
// An engine made without a seed must be seeded before its first draw.
class BatchedMt19937_64 {
 public:
  static constexpr std::size_t kStateSize = 312;

  constexpr BatchedMt19937_64() = default;
  explicit BatchedMt19937_64(std::uint64_t seed) { Seed(seed); }

  // Starts the sequence the standard engine starts for `seed`.
  void Seed(std::uint64_t seed);
  bool IsSeeded() const { return next_ != kUnseeded; }

  [[gnu::always_inline]] std::uint64_t operator()() {
    if (NeedsRefill()) [[unlikely]]
      Refill();
    return NextOfTheBlock();
  }

  // The two halves of a draw, for an owner that must seed an engine never seeded before its first
  // draw: whether the block is used up (or was never made), the making of the next block (seeded
  // engines only), and the next output of a block that has one left.
  [[gnu::always_inline]] bool NeedsRefill() const { return next_ >= kStateSize; }
  void Refill();
  [[gnu::always_inline]] std::uint64_t NextOfTheBlock() { return outputs_[next_++]; }

  // How many outputs have been drawn since the engine was made, worked out from the blocks made,
  // so that a draw costs no count of its own: benchmarks read it around an hour.
  std::uint64_t OutputsDrawn() const {
    return blocksMade_ * kStateSize - (NeedsRefill() ? 0 : kStateSize - next_);
  }

 private:
  static constexpr std::size_t kUnseeded = kStateSize + 1;

  std::array<std::uint64_t, kStateSize> state_{};
  std::array<std::uint64_t, kStateSize> outputs_{};
  std::size_t next_ = kUnseeded;
  std::uint64_t blocksMade_ = 0;
};

}  // namespace orvan
