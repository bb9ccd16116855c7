/*
 * Spawns, moves and fades short bursts of sparks. Play adds particles around an emitter's owner,
 * Update ages and removes them, and Collect turns the survivors into quads. The system's emitters
 * share one screen plane and one random generator through State, which also lets the scene's
 * destruction hook find out whether the system still exists.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace eng {
namespace {

// Sparks slow down as they spread, so a burst pops rather than drifts.
constexpr float kDrag = 3.0f;

}  // namespace

ParticleEmitter::ParticleEmitter(SceneObject& owner, ParticleBurstSettings s,
                                 const ScreenPlane& plane, Random& random)
    : settings(s), owner_(&owner), plane_(&plane), random_(&random) {
  particles_.reserve(std::size_t(std::max(s.count, 0)));
}

void ParticleEmitter::Play() {
  Random& random = *random_;
  const Vec3 origin = owner_->Position();
  // The floor keeps Collect from dividing by a zero lifetime.
  const float lifetime = std::max(settings.lifetime, 1e-3f);
  // With 14 sparks the spacing is 25.7 degrees and the jitter at most 9 either way, so neighbours
  // keep their order. A count of zero or less skips the loop and its division.
  for (int i = 0; i < settings.count; ++i) {
    // Evenly spread with a little jitter, so no burst comes out lopsided.
    const float angle = 2.0f * std::numbers::pi_v<float> *
                        (float(i) + random.Range(-0.35f, 0.35f)) / float(settings.count);
    const Vec3 dir = plane_->right * std::cos(angle) + plane_->up * std::sin(angle);
    Particle p;
    // The draws run angle, size, speed, lifetime, colour; reordering them changes what a seeded
    // run produces.
    p.size = settings.size * random.Range(0.7f, 1.15f);
    p.position = origin + dir * (p.size * 0.3f);
    p.velocity = dir * (settings.speed * random.Range(0.45f, 1.0f));
    p.lifetime = lifetime * random.Range(0.7f, 1.0f);
    p.color = glm::mix(settings.colorA, settings.colorB, random.Range(0.0f, 1.0f));
    particles_.push_back(p);
  }
}

void ParticleEmitter::Stop() { particles_.clear(); }

void ParticleEmitter::Update(float dt) {
  // Exponential damping multiplies across steps, so two half steps slow a spark as much as one
  // whole step.
  const float damping = std::exp(-kDrag * dt);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity = p.velocity * damping - plane_->up * (settings.gravity * dt);
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleEmitter::Collect(std::vector<ParticleQuad>& out) const {
  for (const Particle& p : particles_) {
    // At half its life a spark has 0.75 of its alpha and 0.625 of its size.
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    const float left = 1.0f - t;
    Color c = p.color;
    c.a *= left * (2.0f - left);  // stays bright, then fades fast at the end
    out.push_back({p.position, p.size * (0.25f + 0.75f * left), c});
  }
}

// Lives on the heap because emitters keep a pointer to plane. Emitters are held by unique_ptr so
// that their addresses survive growth of the vector.
struct ParticleSystem::State {
  Random* random = nullptr;
  ParticleEmitter::ScreenPlane plane{Vec3{1, 0, 0}, glm::normalize(Vec3{0.0f, 0.934f, -0.357f})};
  std::vector<std::unique_ptr<ParticleEmitter>> emitters;

  void Drop(SceneObject& object) {
    if (std::erase_if(emitters, [&](const auto& e) { return &e->Owner() == &object; }) > 0)
      object.particles = nullptr;
  }
};

ParticleSystem::ParticleSystem(Scene& scene, Random& random) : state_(std::make_shared<State>()) {
  state_->random = &random;
  // The hook may outlive this system; it holds the state only weakly.
  scene.OnObjectDestroyed([weak = std::weak_ptr<State>(state_)](SceneObject& object) {
    if (const auto state = weak.lock()) state->Drop(object);
  });
}

ParticleSystem::~ParticleSystem() {
  // Owners are dereferenced here, so destroyed ones must already have been dropped by the hook. A
  // pointer that now leads to another emitter is left alone.
  for (const auto& e : state_->emitters)
    if (e->Owner().particles == e.get()) e->Owner().particles = nullptr;
}

ParticleEmitter& ParticleSystem::AddEmitter(SceneObject& owner, ParticleBurstSettings settings) {
  for (const auto& e : state_->emitters)
    if (&e->Owner() == &owner) {
      // Sparks in flight are kept: new gravity bends them from the next Update, while count,
      // speed, size and colours wait for the next Play.
      e->settings = settings;
      owner.particles = e.get();
      return *e;
    }
  state_->emitters.push_back(
      std::make_unique<ParticleEmitter>(owner, settings, state_->plane, *state_->random));
  owner.particles = state_->emitters.back().get();
  return *state_->emitters.back();
}

void ParticleSystem::Update(float dt) {
  // A negative step would make sparks younger and speed them up.
  if (dt <= 0.0f) return;
  for (const auto& e : state_->emitters) e->Update(dt);
}

void ParticleSystem::Collect(std::vector<ParticleQuad>& out) const {
  for (const auto& e : state_->emitters) e->Collect(out);
}

bool ParticleSystem::AnyAlive() const {
  return std::any_of(state_->emitters.begin(), state_->emitters.end(),
                     [](const auto& e) { return e->IsAlive(); });
}

std::size_t ParticleSystem::EmitterCount() const { return state_->emitters.size(); }

void ParticleSystem::SetScreenPlane(Vec3 right, Vec3 up) {
  // Existing emitters see the change at once, but sparks in flight keep their velocity and only
  // their gravity turns.
  state_->plane.right = glm::normalize(right);
  state_->plane.up = glm::normalize(up);
}

}  // namespace eng
