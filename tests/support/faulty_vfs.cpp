/*
 * Registers a SQLite file layer that hands its work to the default one and steps in only at
 * writes. Open() places a wrapper in front of each real file and gives it a method table of its
 * own; SQLite then calls that table, whose functions find the real file through Real(). Write()
 * first asks the owning FaultyVfs, so one write budget is shared by all files opened through the
 * layer.
 */
#include "support/faulty_vfs.h"

#include <cstddef>

namespace tripile::testing {
namespace {

// The wrapper's file: its own method table (the real file's version, every call passed on but
// writes), then the real file in the same allocation.
struct FaultyFile {
  // Must stay first: SQLite only knows the file as an sqlite3_file pointer, which the functions
  // here cast back to FaultyFile.
  sqlite3_file base;
  sqlite3_io_methods methods;
  FaultyVfs* owner;
  sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<FaultyFile*>(f)->real; }

int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* buf, int n, sqlite3_int64 at) {
  return Real(f)->pMethods->xRead(Real(f), buf, n, at);
}
int Write(sqlite3_file* f, const void* buf, int n, sqlite3_int64 at) {
  // Refused before the real file is touched, so nothing of a failed write lands. Truncating and
  // syncing do not use up the budget.
  if (!reinterpret_cast<FaultyFile*>(f)->owner->TakeWrite()) return SQLITE_FULL;
  return Real(f)->pMethods->xWrite(Real(f), buf, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) {
  return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) {
  return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
  return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
  return Real(f)->pMethods->xFetch(Real(f), at, n, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) {
  return Real(f)->pMethods->xUnfetch(Real(f), at, p);
}

// The layer's calls other than opening go to the real layer with its own handle.
sqlite3_vfs* RealVfs() { return sqlite3_vfs_find(nullptr); }
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  return RealVfs()->xDelete(RealVfs(), name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
  return RealVfs()->xAccess(RealVfs(), name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
  return RealVfs()->xFullPathname(RealVfs(), name, n, out);
}
int Randomness(sqlite3_vfs*, int n, char* out) { return RealVfs()->xRandomness(RealVfs(), n, out); }
int Sleep(sqlite3_vfs*, int micros) { return RealVfs()->xSleep(RealVfs(), micros); }
int CurrentTime(sqlite3_vfs*, double* out) { return RealVfs()->xCurrentTime(RealVfs(), out); }
int GetLastError(sqlite3_vfs*, int n, char* out) {
  return RealVfs()->xGetLastError(RealVfs(), n, out);
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
  return RealVfs()->xCurrentTimeInt64(RealVfs(), out);
}

}  // namespace

struct FaultyVfs::Layer {
  sqlite3_vfs vfs;  // first, so the handle SQLite passes back is the layer's
  FaultyVfs* owner;
};

namespace {

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  auto* f = reinterpret_cast<FaultyFile*>(file);
  f->owner = reinterpret_cast<FaultyVfs::Layer*>(vfs)->owner;
  // The real file lies right behind the wrapper, in the extra room that `szOsFile` asks SQLite to
  // allocate.
  f->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(FaultyFile));
  f->real->pMethods = nullptr;
  f->base.pMethods = nullptr;
  const int rc = RealVfs()->xOpen(RealVfs(), name, f->real, flags, outFlags);
  // Without methods there is nothing to close, and the wrapper's own null table tells SQLite so. A
  // failed open that did set methods still gets the wrapper, because SQLite will then call xClose.
  if (!f->real->pMethods) return rc;
  const sqlite3_io_methods& real = *f->real->pMethods;
  sqlite3_io_methods& m = f->methods;
  m = sqlite3_io_methods{};
  // SQLite reads the version to learn which methods exist, so it must match the real file's. The
  // shared-memory calls need version 2 and the fetch calls version 3.
  m.iVersion = real.iVersion;
  m.xClose = Close;
  m.xRead = Read;
  m.xWrite = Write;
  m.xTruncate = Truncate;
  m.xSync = Sync;
  m.xFileSize = FileSize;
  m.xLock = Lock;
  m.xUnlock = Unlock;
  m.xCheckReservedLock = CheckReservedLock;
  m.xFileControl = FileControl;
  m.xSectorSize = SectorSize;
  m.xDeviceCharacteristics = DeviceCharacteristics;
  if (real.iVersion >= 2) {
    m.xShmMap = ShmMap;
    m.xShmLock = ShmLock;
    m.xShmBarrier = ShmBarrier;
    m.xShmUnmap = ShmUnmap;
  }
  if (real.iVersion >= 3) {
    m.xFetch = Fetch;
    m.xUnfetch = Unfetch;
  }
  f->base.pMethods = &m;
  return rc;
}

}  // namespace

FaultyVfs::FaultyVfs() {
  sqlite3_vfs* real = RealVfs();
  // make_unique zeroes the layer, so the fields not set below start out null.
  layer_ = std::make_unique<Layer>();
  Layer* layer = layer_.get();
  layer->owner = this;
  sqlite3_vfs& v = layer->vfs;
  v.iVersion = 2;
  // SQLite allocates this many bytes per open file: the wrapper plus whatever the real layer
  // needs.
  v.szOsFile = static_cast<int>(sizeof(FaultyFile)) + real->szOsFile;
  v.mxPathname = real->mxPathname;
  v.zName = kName;
  v.xOpen = Open;
  v.xDelete = Delete;
  v.xAccess = Access;
  v.xFullPathname = FullPathname;
  v.xDlOpen = real->xDlOpen;
  v.xDlError = real->xDlError;
  v.xDlSym = real->xDlSym;
  v.xDlClose = real->xDlClose;
  v.xRandomness = Randomness;
  v.xSleep = Sleep;
  v.xCurrentTime = CurrentTime;
  v.xGetLastError = GetLastError;
  v.xCurrentTimeInt64 = CurrentTimeInt64;
  // The 0 keeps the system's layer as the default. RealVfs() looks up the default, so making this
  // one the default would send every call back to itself.
  sqlite3_vfs_register(&layer->vfs, 0);
}

// Stores opened through the layer must be closed by now, since their files point to this object
// for each write.
FaultyVfs::~FaultyVfs() { sqlite3_vfs_unregister(&layer_->vfs); }

// After FillAfter(2) two writes pass and bring the count to 0; the third and later ones are
// refused and counted. A negative count means no limit and is left as it is.
bool FaultyVfs::TakeWrite() {
  if (writesLeft_ < 0) return true;
  if (writesLeft_ == 0) {
    ++refused_;
    return false;
  }
  --writesLeft_;
  return true;
}

}  // namespace tripile::testing
