#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>

namespace wulff {

// A fixed-size array of N values, zero until written, whose storage is allocated on its first
// access: a state with large tables takes that memory only once a calculation uses them. Copies
// hold copies of the values; arrays compare by their values.
template <typename T, std::size_t N>
class ArrayOnFirstUse {
 public:
  ArrayOnFirstUse() = default;
  ArrayOnFirstUse(const ArrayOnFirstUse& other) : slots_(copy_of(other.slots_)) {}
  ArrayOnFirstUse& operator=(const ArrayOnFirstUse& other) {
    if (this != &other) slots_ = copy_of(other.slots_);
    return *this;
  }
  ArrayOnFirstUse(ArrayOnFirstUse&&) noexcept = default;
  ArrayOnFirstUse& operator=(ArrayOnFirstUse&&) noexcept = default;
  ~ArrayOnFirstUse() = default;

  T& operator[](std::size_t i) { return storage()[i]; }
  const T& operator[](std::size_t i) const { return storage()[i]; }
  bool allocated() const { return slots_ != nullptr; }

  friend bool operator==(const ArrayOnFirstUse& a, const ArrayOnFirstUse& b) {
    if (a.slots_ && b.slots_) return *a.slots_ == *b.slots_;
    const auto& used = a.slots_ ? a.slots_ : b.slots_;
    return !used || std::all_of(used->begin(), used->end(), [](const T& v) { return v == T{}; });
  }

 private:
  using Slots = std::unique_ptr<std::array<T, N>>;

  static Slots copy_of(const Slots& values) {
    return values ? std::make_unique<std::array<T, N>>(*values) : nullptr;
  }

  std::array<T, N>& storage() const {
    if (!slots_) slots_ = std::make_unique<std::array<T, N>>();
    return *slots_;
  }

  mutable Slots slots_;
};

}  // namespace wulff
