#pragma once
// A fixed table of N text cells in which only written cells cost memory. Cells are kept in blocks of
// 512, a block made on the first non-const access to one of its cells; an untouched cell reads as an
// empty text. A block is never released while the table lives: clearing (`wis`) empties the cells and
// keeps the blocks, so a reference to a cell stays valid across a New or a Load.
//
// The table's own state is a row of null pointers, so a table at namespace scope is constant-initialised:
// the program's start touches none of its memory.
#include <QString>
#include <array>
#include <cstddef>
#include <memory>
#include <utility>

template <std::size_t N>
class tekstceltabel {
 public:
  static constexpr std::size_t blokgrootte = 512;

  constexpr tekstceltabel() = default;
  tekstceltabel(const tekstceltabel&) = delete;
  tekstceltabel& operator=(const tekstceltabel&) = delete;
  // Moving hands over the blocks (std::swap of two tables swaps their contents).
  tekstceltabel(tekstceltabel&& o) noexcept { blokken_.swap(o.blokken_); }
  tekstceltabel& operator=(tekstceltabel&& o) noexcept {
    blokken_.swap(o.blokken_);
    return *this;
  }

  static constexpr std::size_t size() { return N; }

  QString& operator[](std::size_t i) {
    std::unique_ptr<QString[]>& b = blokken_[i / blokgrootte];
    if (!b) b = std::make_unique<QString[]>(blokgrootte);
    return b[i % blokgrootte];
  }
  const QString& operator[](std::size_t i) const { return lees(i); }
  const QString& lees(std::size_t i) const {
    const std::unique_ptr<QString[]>& b = blokken_[i / blokgrootte];
    return b ? b[i % blokgrootte] : leeg();
  }
  // Whether cell i has storage of its own (a reader may then write into it in place).
  bool heeft_cel(std::size_t i) const { return blokken_[i / blokgrootte] != nullptr; }
  // An empty text into a cell without storage changes nothing and allocates nothing.
  void zet(std::size_t i, QString t) {
    if (t.isEmpty() && !heeft_cel(i)) return;
    (*this)[i] = std::move(t);
  }
  void wis() {
    for (auto& b : blokken_)
      if (b)
        for (std::size_t i = 0; i < blokgrootte; ++i) b[i].clear();
  }

 private:
  static const QString& leeg() {
    static const QString l;
    return l;
  }
  std::array<std::unique_ptr<QString[]>, (N + blokgrootte - 1) / blokgrootte> blokken_{};
};
