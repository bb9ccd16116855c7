#pragma once
// A SQLite file layer over the system's own that can play a disk filling up: after a given
// number of writes every further write fails with SQLITE_FULL, as it does when a disk has no
// room left, until room is made again. Registered under its own name while it lives; a store
// opened through it (SqliteStore::Open(path, vfs.Name())) meets the fault where the engine
// writes its files.
#include <sqlite3.h>

#include <memory>

namespace tripile::testing {

class FaultyVfs {
 public:
  FaultyVfs();
  ~FaultyVfs();
  FaultyVfs(const FaultyVfs&) = delete;
  FaultyVfs& operator=(const FaultyVfs&) = delete;

  static constexpr const char* kName = "tripile-faulty";
  const char* Name() const { return kName; }
  // The next `writes` writes land; every one after them fails. 0: the disk is full now.
  void FillAfter(int writes) { writesLeft_ = writes; }
  // Room again: every write lands.
  void MakeRoom() { writesLeft_ = -1; }
  int RefusedWrites() const { return refused_; }

  // Used by the file wrapper: whether a write may land now.
  bool TakeWrite();
  // The registered layer (SQLite's handle first, then this).
  struct Layer;

 private:
  std::unique_ptr<Layer> layer_;
  int writesLeft_ = -1;  // -1: no limit
  int refused_ = 0;
};

}  // namespace tripile::testing
