#pragma once
// A table of large records with the fixed bounds [0..N] in which a row costs memory only once it has
// been written. Every row belongs to a group whose default record it reads as long as it is untouched;
// the first non-const access gives the row its own record, a copy of that default, behind a stable
// pointer: it stays where it is until the table is reset (`wis`, the start of a New or a Load). Code
// that only reads takes the const access (`lees`, or a const reference to the table) and allocates
// nothing.
//
// Setting many rows at once goes through `vul` (rows become copies of one record) and `bewerk` (a
// change applied to every row of a range): both change the defaults of untouched rows instead of
// touching each row, so that the start-up defaults and the setters that walk every table stay cheap.
//
// The table's own arrays (a pointer per row, a group per row) are made when first needed too: a table
// no row of which was written, all of whose rows read one default, is a few words.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

template <class T, int N>
class rijtabel {
 public:
  rijtabel() { wis(); }
  rijtabel(const rijtabel& o) { *this = o; }
  // Rows that have a record keep it (its value becomes the other table's row), so that references
  // to them stay valid; the other rows take the other table's records or defaults.
  rijtabel& operator=(const rijtabel& o) {
    if (this == &o) return *this;
    std::vector<std::unique_ptr<T>> defaults;
    defaults.reserve(o.defaults_.size());
    for (const auto& d : o.defaults_) defaults.push_back(std::make_unique<T>(*d));
    for (int i = 0; i <= N; ++i) {
      if (eigen(i))
        *rijen_[i] = o[i];
      else if (o.eigen(i))
        rij(i) = std::make_unique<T>(*o.rijen_[i]);
    }
    defaults_ = std::move(defaults);
    groep_.reset();
    if (o.groep_) {
      groep_ = std::make_unique<std::uint16_t[]>(N + 1);
      std::copy(o.groep_.get(), o.groep_.get() + N + 1, groep_.get());
    }
    ruim_defaults_op();
    return *this;
  }

  static constexpr std::size_t size() { return N + 1; }

  T& operator[](std::size_t i) {
    std::unique_ptr<T>& r = rij(i);
    if (!r) r = std::make_unique<T>(*defaults_[groep(i)]);
    return *r;
  }
  const T& operator[](std::size_t i) const { return eigen(i) ? *rijen_[i] : *defaults_[groep(i)]; }
  const T& lees(std::size_t i) const { return (*this)[i]; }
  T& at(std::size_t i) {
    controleer(i);
    return (*this)[i];
  }
  const T& at(std::size_t i) const {
    controleer(i);
    return (*this)[i];
  }

  bool is_aangemaakt(std::size_t i) const { return eigen(i); }
  int aantal_aangemaakt() const {
    int n = 0;
    for (int i = 0; i <= N; ++i) n += eigen(i);
    return n;
  }
  // The record an untouched row i reads.
  const T& default_van(std::size_t i) const { return *defaults_[groep(i)]; }

  // Every row back to a value-initialised record; all row records are released.
  void wis() {
    rijen_.reset();
    defaults_.clear();
    defaults_.push_back(std::make_unique<T>());
    groep_.reset();
  }

  // Rows van..tot become copies of w (which may be a row of this table). A row with a record of its
  // own keeps it, so that references to it stay valid.
  void vul(int van, int tot, const T& w) {
    defaults_.push_back(std::make_unique<T>(w));
    const T& bron = *defaults_.back();
    const auto g = static_cast<std::uint16_t>(defaults_.size() - 1);
    for (int i = van; i <= tot; ++i) {
      if (eigen(i)) *rijen_[i] = bron;
      zet_groep(i, g);
    }
    ruim_defaults_op();
  }

  // Applies f to rows van..tot for which mee(i) holds; f is called once for each own record and once
  // for each default that untouched rows of the range share, so it must act on the record alone.
  template <class F, class P>
  void bewerk(int van, int tot, F&& f, P&& mee) {
    std::vector<int> nieuw(defaults_.size(), -1);
    for (int i = van; i <= tot; ++i) {
      if (!mee(i)) continue;
      if (eigen(i)) {
        f(*rijen_[i]);
        continue;
      }
      int& g = nieuw[groep(i)];
      if (g < 0) {
        auto d = std::make_unique<T>(*defaults_[groep(i)]);
        f(*d);
        defaults_.push_back(std::move(d));
        g = static_cast<int>(defaults_.size() - 1);
      }
      zet_groep(i, static_cast<std::uint16_t>(g));
    }
    ruim_defaults_op();
  }
  template <class F>
  void bewerk(int van, int tot, F&& f) {
    bewerk(van, tot, f, [](int) { return true; });
  }
  template <class F>
  void bewerk_alle(F&& f) {
    bewerk(0, N, f);
  }

 private:
  static void controleer(std::size_t i) {
    if (i > static_cast<std::size_t>(N)) throw std::out_of_range("rijtabel");
  }
  bool eigen(std::size_t i) const { return rijen_ && rijen_[i]; }
  std::unique_ptr<T>& rij(std::size_t i) {
    if (!rijen_) rijen_ = std::make_unique<std::unique_ptr<T>[]>(N + 1);
    return rijen_[i];
  }
  std::uint16_t groep(std::size_t i) const { return groep_ ? groep_[i] : 0; }
  void zet_groep(std::size_t i, std::uint16_t g) {
    if (!groep_) {
      if (g == 0) return;
      groep_ = std::make_unique<std::uint16_t[]>(N + 1);
    }
    groep_[i] = g;
  }
  // Drops the defaults no untouched row reads any more, keeping the group numbers dense.
  void ruim_defaults_op() {
    std::vector<int> gebruikt(defaults_.size(), 0);
    for (int i = 0; i <= N; ++i)
      if (!eigen(i)) gebruikt[groep(i)] = 1;
    std::vector<std::uint16_t> naar(defaults_.size(), 0);
    std::size_t n = 0;
    for (std::size_t g = 0; g < defaults_.size(); ++g) {
      if (!gebruikt[g]) continue;
      naar[g] = static_cast<std::uint16_t>(n);
      if (n != g) defaults_[n] = std::move(defaults_[g]);
      ++n;
    }
    if (n == 0) {  // every row has its own record: keep one default for a later reset of groups
      defaults_.resize(1);
      groep_.reset();
      return;
    }
    defaults_.resize(n);
    if (n == 1) {  // one default left: every untouched row reads it
      groep_.reset();
      return;
    }
    for (int i = 0; i <= N; ++i) groep_[i] = eigen(i) ? 0 : naar[groep_[i]];
  }

  std::unique_ptr<std::unique_ptr<T>[]> rijen_;  // null: no row has a record
  std::unique_ptr<std::uint16_t[]> groep_;       // null: every row is in group 0
  std::vector<std::unique_ptr<T>> defaults_;
};
