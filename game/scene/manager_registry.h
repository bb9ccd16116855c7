#pragma once
// The one registration of the scene's managers. Each manager is one line of
// MainInstaller::RegisterManagers (game/scene/main_installer.cpp):
//
//   r.Add<Timer>(FramePhase::kCollect, StartStage::kManagers);
//
// and from that line, in the order of the lines, the registry
//   1. makes it (`T(Services&)`, or `T()` for a manager that needs no engine service, or from
//      the arguments given on its line),
//   2. binds it in the container as the single instance of T (the binding order),
//   3. calls its `Inject(const eng::Container&)`, where it resolves every collaborator it needs
//      (other managers, the level scope, the main camera, named scene objects),
//   4. runs its Awake, then its Start, by StartStage and within a stage in line order,
//   5. updates it every frame by FramePhase and within a phase in line order.
//
// Behaviours that stand on scene objects (the pool, the sheet holder, the camera rig) are
// registered with `Attach` instead: the registry binds, injects, wakes and starts them in their
// stage, and the scene updates them with their object.
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/app/container.h"
#include "engine/scene/behaviour.h"

namespace eng {
class Scene;
}

namespace tripile {

struct Services;

// Where a manager's Update and LateUpdate run in the frame: the pointer first, then the level
// controller, then the collection mechanics, then the screens.
enum class FramePhase { kInput, kLevel, kCollect, kShell };

// When a manager wakes and starts, relative to the others. The game's start-up order:
// kFoundation: the pools and the sheet holder (building a level takes objects from the pools and
//              asks the sheet holder whether downloaded levels exist);
// kWorld:      the camera rig, then the camera fit of the level controller;
// kManagers:   every other manager;
// kScreenFlow: the screen flow, whose start builds the first level, so it starts last.
enum class StartStage { kFoundation, kWorld, kManagers, kScreenFlow };

class ManagerRegistry {
 public:
  ManagerRegistry(Services& services, eng::Scene& scene);
  ~ManagerRegistry();
  ManagerRegistry(const ManagerRegistry&) = delete;
  ManagerRegistry& operator=(const ManagerRegistry&) = delete;

  // A manager the registry makes and owns.
  // Extra arguments, when given, are the constructor's (a manager made from particular services
  // or from a manager registered on an earlier line); otherwise `T(Services&)` or `T()`.
  template <typename T, typename... Args>
  T& Add(FramePhase phase, StartStage stage, Args&&... args) {
    std::unique_ptr<T> made;
    if constexpr (sizeof...(Args) > 0)
      made = std::make_unique<T>(std::forward<Args>(args)...);
    else if constexpr (std::is_constructible_v<T, Services&>)
      made = std::make_unique<T>(services_);
    else
      made = std::make_unique<T>();
    T& ref = *made;
    Entry e = MakeEntry(ref, stage);
    e.phase = phase;
    e.owned = std::move(made);
    entries_.push_back(std::move(e));
    return ref;
  }

  // A behaviour that lives on a scene object (updated by the scene with its object).
  template <typename T>
  T& Attach(T& behaviour, StartStage stage) {
    entries_.push_back(MakeEntry(behaviour, stage));
    return behaviour;
  }

  // The registered instance of T, or null.
  template <typename T>
  T* Get() const {
    for (const Entry& e : entries_)
      if (e.type == std::type_index(typeid(T))) return static_cast<T*>(e.behaviour);
    return nullptr;
  }

  // The steps, in the order the assembly runs them.
  void BindAll(eng::Container& c) const;
  void InjectAll(const eng::Container& c) const;
  void RegisterUpdates();  // joins the owned managers to the scene's update order
  void WakeAll();
  void StartAll();

  // Every registered behaviour, in line order (for checks over all managers).
  std::vector<eng::Behaviour*> All() const;

 private:
  struct Entry {
    std::type_index type{typeid(void)};
    eng::Behaviour* behaviour = nullptr;
    std::unique_ptr<eng::Behaviour> owned;  // null for attached behaviours
    FramePhase phase = FramePhase::kShell;
    StartStage stage = StartStage::kManagers;
    std::function<void(eng::Container&)> bind;
    std::function<void(const eng::Container&)> inject;
  };
  template <typename T>
  static Entry MakeEntry(T& b, StartStage stage) {
    static_assert(std::is_base_of_v<eng::Behaviour, T>);
    Entry e;
    e.type = std::type_index(typeid(T));
    e.behaviour = &b;
    e.stage = stage;
    e.bind = [&b](eng::Container& c) { c.Bind<T>(b); };
    if constexpr (requires(const eng::Container& c) { b.Inject(c); })
      e.inject = [&b](const eng::Container& c) { b.Inject(c); };
    return e;
  }
  std::vector<const Entry*> ByStage() const;

  Services& services_;
  eng::Scene& scene_;
  std::vector<Entry> entries_;
  std::vector<eng::Behaviour*> updated_;
};

}  // namespace tripile
