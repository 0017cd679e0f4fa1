#include "common/opstartgeheugen.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

namespace {

std::size_t paginagrootte() {
  const long p = sysconf(_SC_PAGESIZE);
  return p > 0 ? static_cast<std::size_t>(p) : 4096;
}

// The block with the highest address stays allocated for good: it keeps the freed blocks below the
// heap's top, where freeing them would hand them straight back to the system.
void* heapdop = nullptr;

}  // namespace

std::thread bereid_heap_voor(std::size_t bytes) {
  // Under the allocator's initial threshold for separate mappings, so that the blocks come from the heap.
  constexpr std::size_t blok = 120 * 1024;
  std::vector<void*> blokken;
  blokken.reserve(bytes / blok + 1);
  for (std::size_t n = 0; n <= bytes / blok; ++n)
    if (void* p = std::malloc(blok)) blokken.push_back(p);
  if (blokken.empty()) return {};
  const auto hoogste = std::max_element(blokken.begin(), blokken.end(), [](void* a, void* b) {
    return reinterpret_cast<std::uintptr_t>(a) < reinterpret_cast<std::uintptr_t>(b);
  });
  std::free(heapdop);
  heapdop = *hoogste;
  blokken.erase(hoogste);
  std::sort(blokken.begin(), blokken.end());
  auto schrijf = [blokken] {
    const std::size_t pagina = paginagrootte();
    for (void* p : blokken) {
      auto* b = static_cast<volatile char*>(p);
      for (std::size_t i = 0; i < blok; i += pagina) b[i] = 0;
      std::free(p);
    }
  };
  try {
    return std::thread(schrijf);
  } catch (const std::system_error&) {
    for (void* p : blokken) std::free(p);
    return {};
  }
}

void bereid_paginas_voor(void* begin, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
  // Only whole pages inside the block: the pages around it may belong to someone else.
  const std::size_t pagina = paginagrootte();
  const auto b = reinterpret_cast<std::uintptr_t>(begin);
  const std::uintptr_t van = (b + pagina - 1) / pagina * pagina;
  const std::uintptr_t tot = (b + bytes) / pagina * pagina;
  if (tot > van) madvise(reinterpret_cast<void*>(van), tot - van, MADV_POPULATE_WRITE);
#else
  (void)begin;
  (void)bytes;
#endif
}

void Voorwerk::start(std::function<void()> werk) {
  wacht();
  try {
    draad_ = std::thread(std::move(werk));
  } catch (const std::system_error&) {
    // Left to whoever needs it.
  }
}

void Voorwerk::wacht() {
  if (draad_.joinable()) draad_.join();
}

void Voorschrijver::start(void* begin, std::size_t bytes) {
  // Without a helper the first paint writes the memory itself.
  Voorwerk::start([begin, bytes] { std::memset(begin, 0, bytes); });
}
