#pragma once
// Memory the start-up is about to use, written ahead of it on a helper thread. On virtual machines that
// hand a process a fresh page only at its first write, that write costs several microseconds per 4 KB;
// a start-up writes a few thousand such pages. Written ahead on another core, they cost the start-up
// little more than the time to hand them out.
#include <cstddef>
#include <functional>
#include <thread>

// Makes `bytes` of heap ready for the allocations to come: blocks are taken from the heap now and the
// thread returned writes them and gives them back one by one. The caller joins or detaches it.
std::thread bereid_heap_voor(std::size_t bytes);

// Gives the pages of a block the caller is about to write whole their memory now, in one call: cheaper than
// taking each page's first write as a fault. The contents stay as they are; where the system cannot, nothing
// happens.
void bereid_paginas_voor(void* begin, std::size_t bytes);

// Work done ahead on a helper thread; `wacht`, or the destructor, waits until it is done. Where no thread
// can be started the work is left undone, and whoever needs its result does it the usual way.
class Voorwerk {
 public:
  Voorwerk() = default;
  Voorwerk(const Voorwerk&) = delete;
  Voorwerk& operator=(const Voorwerk&) = delete;
  ~Voorwerk() { wacht(); }

  // Waits for the work started before, then starts `werk`.
  void start(std::function<void()> werk);
  void wacht();

 private:
  std::thread draad_;
};

// Writes zeros over memory the caller owns and leaves alone until `wacht` has returned.
class Voorschrijver : public Voorwerk {
 public:
  void start(void* begin, std::size_t bytes);
};
