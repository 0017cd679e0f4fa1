#pragma once
// The busy lock of file operations: load, save, the background backup and the exit never
// overlap. Taking it is one atomic test-and-set, so the backup's pool thread and the user
// interface thread can both use it.
#include <atomic>

class BezigVlag {
 public:
  // Takes the lock when it is free; false when it is taken.
  bool probeer_nemen() noexcept {
    bool vrij = false;
    return vlag_.compare_exchange_strong(vrij, true, std::memory_order_acq_rel);
  }
  void vrijgeven() noexcept { vlag_.store(false, std::memory_order_release); }
  bool bezet() const noexcept { return vlag_.load(std::memory_order_acquire); }
  explicit operator bool() const noexcept { return bezet(); }

 private:
  std::atomic<bool> vlag_{false};
};

extern BezigVlag bezig_vlag;

// Waits without limit until the lock is free and takes it. On the user-interface thread it
// shows the busy cursor (the caller restores it) and keeps the window alive while it waits;
// on any other thread it touches neither.
void wacht_op_vrijgave();
// Releases the lock.
void zet_vrijgave();

// Holds the lock for one scope: takes it on construction and releases it on every way out.
class BezigSlot {
 public:
  BezigSlot() { wacht_op_vrijgave(); }
  ~BezigSlot() {
    if (vast_) zet_vrijgave();
  }
  BezigSlot(const BezigSlot&) = delete;
  BezigSlot& operator=(const BezigSlot&) = delete;

  // Releases before the end of the scope.
  void vrijgeven() {
    if (vast_) zet_vrijgave();
    vast_ = false;
  }

 private:
  bool vast_ = true;
};

// Shows the busy cursor for one scope and takes it away on every way out. Nested guards keep it until
// the outermost ends; off the user-interface thread it does nothing.
class WachtcursorSlot {
 public:
  WachtcursorSlot();
  ~WachtcursorSlot();
  WachtcursorSlot(const WachtcursorSlot&) = delete;
  WachtcursorSlot& operator=(const WachtcursorSlot&) = delete;

 private:
  bool actief_;
};
