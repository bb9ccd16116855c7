/*
 * Replaces the binary's global new and delete. The first DownwardHeap maps the reserve, which then
 * stays mapped; while `g_on` is set, new lowers `g_top` to cut off a block, and falls back to
 * malloc when the reserve is used up. Delete tells the two kinds apart by address, so a block may
 * outlive the DownwardHeap it was made under.
 */
#include "support/downward_heap.h"

#include <sys/mman.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define TRIPILE_DOWNWARD_HEAP 0
#else
#define TRIPILE_DOWNWARD_HEAP 1
#endif

namespace tripile::testing {
namespace {

#if TRIPILE_DOWNWARD_HEAP
// Reserved, not committed: pages are only backed once touched.
constexpr std::size_t kReserve = std::size_t{8} << 30;
constexpr std::size_t kAlign = alignof(std::max_align_t);

std::atomic<bool> g_on{false};
std::uintptr_t g_begin = 0;
std::uintptr_t g_end = 0;
std::atomic<std::uintptr_t> g_top{0};

bool InReserve(void* p) {
  const auto a = reinterpret_cast<std::uintptr_t>(p);
  return g_begin != 0 && a >= g_begin && a < g_end;
}

void* TakeFromReserve(std::size_t size) {
  // Rounded up to keep every block aligned: with an alignment of 16, 20 bytes take 32.
  const std::size_t rounded = (size + kAlign - 1) / kAlign * kAlign;
  std::uintptr_t top = g_top.load();
  std::uintptr_t next = 0;
  do {
    // Compares the room left, since `top - rounded` could wrap below zero.
    if (top - g_begin < rounded) return nullptr;
    next = top - rounded;
  } while (!g_top.compare_exchange_weak(top, next));
  return reinterpret_cast<void*>(next);
}
#endif

}  // namespace

DownwardHeap::DownwardHeap() {
#if TRIPILE_DOWNWARD_HEAP
  // A later DownwardHeap goes on from the current `g_top`, as earlier blocks may still be in use.
  if (g_begin == 0) {
    void* m = mmap(nullptr, kReserve, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (m == MAP_FAILED) std::abort();
    g_begin = reinterpret_cast<std::uintptr_t>(m);
    g_end = g_begin + kReserve;
    g_top = g_end;
  }
  g_on = true;
#endif
}

DownwardHeap::~DownwardHeap() {
#if TRIPILE_DOWNWARD_HEAP
  g_on = false;
#endif
}

bool DownwardHeap::Available() { return TRIPILE_DOWNWARD_HEAP != 0; }

}  // namespace tripile::testing

#if TRIPILE_DOWNWARD_HEAP
void* operator new(std::size_t size) {
  if (size == 0) size = 1;
  if (tripile::testing::g_on.load(std::memory_order_relaxed))
    if (void* p = tripile::testing::TakeFromReserve(size)) return p;
  if (void* p = std::malloc(size)) return p;
  throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
  if (!p || tripile::testing::InReserve(p)) return;
  std::free(p);
}

void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
#endif
