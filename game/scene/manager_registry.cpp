/*
 * Keeps the managers and standing parts in the order they were registered and walks that list in
 * the order each job needs: as registered for binding and injecting, by frame phase for updates,
 * by start stage for waking and starting.
 */
#include "game/scene/manager_registry.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace tripile {

ManagerRegistry::ManagerRegistry(Services& services, eng::Scene& scene)
    : services_(services), scene_(scene) {}

ManagerRegistry::~ManagerRegistry() {
  // Withdraws just what RegisterUpdates handed over, so the scene keeps no pointer to a behaviour
  // that goes with the registry.
  for (eng::Behaviour* b : updated_) scene_.Unregister(*b);
}

void ManagerRegistry::BindAll(eng::Container& c) const {
  for (const Entry& e : entries_) e.bind(c);
}

void ManagerRegistry::InjectAll(const eng::Container& c) const {
  for (const Entry& e : entries_)
    if (e.inject) e.inject(c);
}

void ManagerRegistry::RegisterUpdates() {
  std::vector<const Entry*> order;
  for (const Entry& e : entries_)
    if (e.owned) order.push_back(&e);
  // Stable, so managers sharing a phase update in registration order.
  std::stable_sort(order.begin(), order.end(),
                   [](const Entry* a, const Entry* b) { return a->phase < b->phase; });
  for (const Entry* e : order) {
    scene_.Register(*e->behaviour);
    updated_.push_back(e->behaviour);
  }
}

std::vector<const ManagerRegistry::Entry*> ManagerRegistry::ByStage() const {
  std::vector<const Entry*> order;
  for (const Entry& e : entries_) order.push_back(&e);
  // Ties keep registration order here too: UIManager and DevPanel share a stage, and UIManager
  // starts first because its line comes first.
  std::stable_sort(order.begin(), order.end(),
                   [](const Entry* a, const Entry* b) { return a->stage < b->stage; });
  return order;
}

void ManagerRegistry::WakeAll() {
  for (const Entry* e : ByStage()) e->behaviour->EnsureAwake();
}

void ManagerRegistry::StartAll() {
  for (const Entry* e : ByStage()) e->behaviour->EnsureStarted();
}

std::vector<eng::Behaviour*> ManagerRegistry::All() const {
  std::vector<eng::Behaviour*> out;
  for (const Entry& e : entries_) out.push_back(e.behaviour);
  return out;
}

}  // namespace tripile
