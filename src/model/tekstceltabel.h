#pragma once
// A fixed table of N elements (texts, or rows of texts) in which only written elements cost memory.
// Elements are kept in blocks of B, a block made on the first non-const access to one of its elements;
// an untouched element reads as a value-initialised one. A block is never released while the table
// lives: clearing (`wis`) resets the elements and keeps the blocks, so a reference to an element stays
// valid across a New or a Load.
//
// The table's own state is a row of null pointers, so a table at namespace scope is constant-initialised:
// the program's start touches none of its memory.
#include <QString>
#include <array>
#include <cstddef>
#include <memory>
#include <utility>

template <class T, std::size_t N, std::size_t B>
class bloktabel {
 public:
  static constexpr std::size_t blokgrootte = B;

  constexpr bloktabel() = default;
  bloktabel(const bloktabel&) = delete;
  bloktabel& operator=(const bloktabel&) = delete;
  // Moving hands over the blocks (std::swap of two tables swaps their contents).
  bloktabel(bloktabel&& o) noexcept { blokken_.swap(o.blokken_); }
  bloktabel& operator=(bloktabel&& o) noexcept {
    blokken_.swap(o.blokken_);
    return *this;
  }

  static constexpr std::size_t size() { return N; }

  T& operator[](std::size_t i) {
    std::unique_ptr<T[]>& b = blokken_[i / B];
    if (!b) b = std::make_unique<T[]>(B);
    return b[i % B];
  }
  const T& operator[](std::size_t i) const { return lees(i); }
  const T& lees(std::size_t i) const {
    const std::unique_ptr<T[]>& b = blokken_[i / B];
    return b ? b[i % B] : leeg();
  }
  // Whether element i has storage of its own (a reader may then write into it in place).
  bool heeft_cel(std::size_t i) const { return blokken_[i / B] != nullptr; }
  // A value-initialised value into an element without storage changes nothing and allocates nothing.
  void zet(std::size_t i, T t) {
    if (!heeft_cel(i) && t == leeg()) return;
    (*this)[i] = std::move(t);
  }
  void wis() {
    for (auto& b : blokken_)
      if (b)
        for (std::size_t i = 0; i < B; ++i) b[i] = T();
  }

 private:
  static const T& leeg() {
    static const T l{};
    return l;
  }
  std::array<std::unique_ptr<T[]>, (N + B - 1) / B> blokken_{};
};

template <std::size_t N>
using tekstceltabel = bloktabel<QString, N, 512>;
