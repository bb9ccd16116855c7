#pragma once
// Moves where the test binary's heap puts new objects: while a DownwardHeap is alive, every
// `new` takes memory from a reserve that is handed out from its top down, so objects made one
// after another lie in falling address order, the opposite of what the system allocator mostly
// gives. Code whose result hangs on how objects compare by address (maps and sets keyed by
// pointer, sorts by pointer) then behaves differently, while code that is repeatable does not.
// Memory taken from the reserve is never reused. Not available under the address sanitizer,
// which owns `new` itself.
namespace tripile::testing {

class DownwardHeap {
 public:
  DownwardHeap();
  ~DownwardHeap();
  DownwardHeap(const DownwardHeap&) = delete;
  DownwardHeap& operator=(const DownwardHeap&) = delete;

  static bool Available();
};

}  // namespace tripile::testing
