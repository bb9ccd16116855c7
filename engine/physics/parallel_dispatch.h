#pragma once
// Most of a busy step is the contact search of the pairs whose bounds overlap, and the pairs do
// not depend on each other: each keeps its own algorithm and manifolds. So the pairs are shared
// out among a few threads. What they change in common, the dispatcher's list of manifolds, is
// left alone while they run: each pair's new and released manifolds are noted, and afterwards
// applied on the calling thread pair by pair in the pair cache's order, exactly as one thread
// searching the pairs in that order would have applied them. The contacts, and the order in
// which the solver meets them, are the same for any number of threads and any timing, so a run
// repeats byte for byte on any machine.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include <btBulletCollisionCommon.h>

namespace eng::physics {

// The helper threads a step may use (the calling thread searches too): a few, since the pairs
// of one step are quickly done, and never more than the machine has to spare.
int DefaultNarrowPhaseThreads();

class ParallelDispatcher : public btCollisionDispatcher {
 public:
  explicit ParallelDispatcher(btCollisionConfiguration* config);
  ~ParallelDispatcher() override;
  ParallelDispatcher(const ParallelDispatcher&) = delete;
  ParallelDispatcher& operator=(const ParallelDispatcher&) = delete;

  // Threads searching pairs, the calling one included; 1 searches them all on the calling
  // thread. Clamped to 1..16.
  void SetThreads(int threads);
  int Threads() const { return threads_; }

  void dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                 btDispatcher* dispatcher) override;
  btPersistentManifold* getNewManifold(const btCollisionObject* a,
                                       const btCollisionObject* b) override;
  void releaseManifold(btPersistentManifold* manifold) override;
  void* allocateCollisionAlgorithm(int size) override;
  void freeCollisionAlgorithm(void* ptr) override;

  // Pairs searched on helper threads since this dispatcher was made (for tests and benchmarks).
  std::uint64_t PairsSharedOut() const { return sharedOut_; }

  struct Change {
    btPersistentManifold* manifold;
    bool added;
  };
  // What one slice of pairs changed in the list of manifolds, in the order it happened.
  struct Slice {
    int begin = 0;
    int end = 0;
    std::vector<Change> changes;
  };

 private:
  void Search(Slice& slice);
  void Work();
  void StartHelpers();
  void StopHelpers();

  int threads_;
  std::vector<std::thread> helpers_;
  // The pools, while pairs are searched on several threads: held for a few dozen instructions
  // at a time, thousands of times in a pour's first step, where a sleeping lock would cost more
  // than the searches it guards.
  class SpinLock {
   public:
    void lock() {
      while (flag_.test_and_set(std::memory_order_acquire))
        while (flag_.test(std::memory_order_relaxed)) {
        }
    }
    void unlock() { flag_.clear(std::memory_order_release); }

   private:
    std::atomic_flag flag_ = ATOMIC_FLAG_INIT;
  };
  SpinLock lock_;
  std::mutex helpersLock_;  // the fields below
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::uint64_t generation_ = 0;
  bool jobOpen_ = false;
  bool quit_ = false;
  int active_ = 0;
  // The step's job: the pairs to search (indices into the pair cache's array) in slices.
  btBroadphasePair* pairArray_ = nullptr;
  const btDispatcherInfo* info_ = nullptr;
  std::vector<int> todo_;
  std::vector<Slice> slices_;
  int sliceCount_ = 0;
  alignas(64) std::atomic<int> nextSlice_{0};
  std::uint64_t sharedOut_ = 0;
};

}  // namespace eng::physics
