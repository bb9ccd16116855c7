#include "engine/physics/parallel_dispatch.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/threads.h"

namespace eng::physics {
namespace {

constexpr int kMostThreads = 16;

// Fewer pairs than this to search are quicker done on the calling thread than handed out.
constexpr int kPairsWorthSharing = 48;

// The slice of pairs this thread is searching for a dispatcher, if any: what the slice's pairs
// do to the list of manifolds is noted in it instead of being done.
thread_local ParallelDispatcher::Slice* tSlice = nullptr;

}  // namespace

int DefaultNarrowPhaseThreads() {
  if (!kHelperThreads) return 1;
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  const int chosen = std::clamp(cores / 2, 1, 4);
  // For measuring: the contacts come out the same for any number, only the time differs.
  const char* asked = std::getenv("TRIPILE_PHYSICS_THREADS");
  if (!asked || !*asked) return chosen;
  int n = 0;
  const char* end = asked + std::strlen(asked);
  const auto [at, error] = std::from_chars(asked, end, n);
  if (error != std::errc() || at != end || n < 1 || n > kMostThreads) {
    static bool warned = false;
    if (!warned)
      log::Warning("physics: TRIPILE_PHYSICS_THREADS='{}' is not a number from 1 to {}; using {}",
                   asked, kMostThreads, chosen);
    warned = true;
    return chosen;
  }
  return n;
}

ParallelDispatcher::ParallelDispatcher(btCollisionConfiguration* config)
    : btCollisionDispatcher(config), threads_(DefaultNarrowPhaseThreads()) {
  // Started with the world rather than in the step that first needs them (a pour's first
  // step, the dearest of all).
  StartHelpers();
}

ParallelDispatcher::~ParallelDispatcher() { StopHelpers(); }

void ParallelDispatcher::SetThreads(int threads) {
  threads = std::clamp(threads, 1, kMostThreads);
  if (threads == threads_) return;
  StopHelpers();
  threads_ = threads;
  StartHelpers();
}

void ParallelDispatcher::StartHelpers() {
  quit_ = false;
  for (int i = static_cast<int>(helpers_.size()); i < threads_ - 1; ++i)
    helpers_.emplace_back([this] {
      std::uint64_t seen = 0;
      for (;;) {
        {
          std::unique_lock<std::mutex> hold(helpersLock_);
          wake_.wait(hold, [&] { return quit_ || (jobOpen_ && generation_ != seen); });
          if (quit_) return;
          seen = generation_;
          ++active_;
        }
        Work();
        std::lock_guard<std::mutex> hold(helpersLock_);
        if (--active_ == 0) idle_.notify_all();
      }
    });
}

void ParallelDispatcher::StopHelpers() {
  {
    std::lock_guard<std::mutex> hold(helpersLock_);
    quit_ = true;
  }
  wake_.notify_all();
  for (auto& t : helpers_) t.join();
  helpers_.clear();
}

void ParallelDispatcher::Search(Slice& slice) {
  tSlice = &slice;
  const btNearCallback nearCallback = getNearCallback();
  for (int k = slice.begin; k < slice.end; ++k)
    (*nearCallback)(pairArray_[todo_[k]], *this, *info_);
  tSlice = nullptr;
}

void ParallelDispatcher::Work() {
  for (int s = nextSlice_.fetch_add(1); s < sliceCount_; s = nextSlice_.fetch_add(1))
    Search(slices_[s]);
}

void ParallelDispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairs,
                                                   const btDispatcherInfo& info,
                                                   btDispatcher* dispatcher) {
  // Bullet's own order of pairs, where it sorts them or removes some while it goes, is not the
  // array's: those go its own way, on one thread.
  if (threads_ <= 1 || info.m_deterministicOverlappingPairs || pairs->hasDeferredRemoval()) {
    btCollisionDispatcher::dispatchAllCollisionPairs(pairs, info, dispatcher);
    return;
  }
  btBroadphasePairArray& array = pairs->getOverlappingPairArray();
  todo_.clear();
  for (int i = 0; i < array.size(); ++i) {
    const auto* a = static_cast<const btCollisionObject*>(array[i].m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(array[i].m_pProxy1->m_clientObject);
    if (needsCollision(a, b)) todo_.push_back(i);
  }
  const int count = static_cast<int>(todo_.size());
  if (count < kPairsWorthSharing) {
    btCollisionDispatcher::dispatchAllCollisionPairs(pairs, info, dispatcher);
    return;
  }
  if (static_cast<int>(helpers_.size()) != threads_ - 1) StartHelpers();

  // Small slices, taken one at a time by whichever thread is free, even out pairs that cost
  // very different amounts (a box wall against a ball, two compounds of several hulls).
  const int size = std::max(2, count / (threads_ * 8));
  sliceCount_ = (count + size - 1) / size;
  if (static_cast<int>(slices_.size()) < sliceCount_) slices_.resize(sliceCount_);
  for (int s = 0; s < sliceCount_; ++s) {
    slices_[s].begin = s * size;
    slices_[s].end = std::min(count, (s + 1) * size);
    slices_[s].changes.clear();
  }
  pairArray_ = &array[0];
  info_ = &info;
  nextSlice_.store(0);
  {
    std::lock_guard<std::mutex> hold(helpersLock_);
    jobOpen_ = true;
    ++generation_;
  }
  wake_.notify_all();
  Work();
  {
    std::unique_lock<std::mutex> hold(helpersLock_);
    jobOpen_ = false;
    idle_.wait(hold, [&] { return active_ == 0; });
  }
  sharedOut_ += static_cast<std::uint64_t>(count);

  // The list of manifolds as one thread would have left it: its changes in the pairs' order.
  for (int s = 0; s < sliceCount_; ++s)
    for (const Change& c : slices_[s].changes) {
      if (c.added) {
        c.manifold->m_index1a = m_manifoldsPtr.size();
        m_manifoldsPtr.push_back(c.manifold);
      } else {
        btCollisionDispatcher::releaseManifold(c.manifold);
      }
    }
}

btPersistentManifold* ParallelDispatcher::getNewManifold(const btCollisionObject* a,
                                                         const btCollisionObject* b) {
  if (!tSlice) return btCollisionDispatcher::getNewManifold(a, b);
  btPersistentManifold* m = nullptr;
  {
    // Bullet's own making of a manifold (its thresholds, its pool), taken back off the list at
    // once: it goes on the list when the slices' changes are applied.
    std::lock_guard<SpinLock> hold(lock_);
    m = btCollisionDispatcher::getNewManifold(a, b);
    m_manifoldsPtr.pop_back();
  }
  tSlice->changes.push_back({m, true});
  return m;
}

void ParallelDispatcher::releaseManifold(btPersistentManifold* manifold) {
  if (!tSlice) {
    btCollisionDispatcher::releaseManifold(manifold);
    return;
  }
  tSlice->changes.push_back({manifold, false});
}

void* ParallelDispatcher::allocateCollisionAlgorithm(int size) {
  if (!tSlice) return btCollisionDispatcher::allocateCollisionAlgorithm(size);
  std::lock_guard<SpinLock> hold(lock_);
  return btCollisionDispatcher::allocateCollisionAlgorithm(size);
}

void ParallelDispatcher::freeCollisionAlgorithm(void* ptr) {
  if (!tSlice) {
    btCollisionDispatcher::freeCollisionAlgorithm(ptr);
    return;
  }
  std::lock_guard<SpinLock> hold(lock_);
  btCollisionDispatcher::freeCollisionAlgorithm(ptr);
}

}  // namespace eng::physics
