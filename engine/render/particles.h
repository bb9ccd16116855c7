#pragma once
// Particle bursts: the small pop of sparks when an object drops into its box. An emitter belongs
// to a scene object (SceneObject::particles points to it) and the ParticleSystem owns them all,
// steps them and hands the live particles to the renderer.
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace eng {

class Random;
class Scene;
class SceneObject;

struct ParticleBurstSettings {
  int count = 14;
  float speed = 4;                        // world units per second at the start
  float lifetime = 0.5f;                  // seconds
  float size = 0.35f;                     // diameter in world units at the start
  Color colorA{1.0f, 0.85f, 0.3f, 1.0f};  // each particle takes a colour between the two
  Color colorB{1.0f, 1.0f, 1.0f, 1.0f};
  float gravity = 0;  // world units per second squared, down the screen
};

class ParticleEmitter {
 public:
  struct Particle {
    Vec3 position{0.0f};
    Vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.0f;
    Color color{1.0f};
  };
  struct ScreenPlane {
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
  };

  // The jitter of each burst is drawn from `random`, the game's generator, so a seeded run
  // repeats its bursts too.
  ParticleEmitter(SceneObject& owner, ParticleBurstSettings settings, const ScreenPlane& plane,
                  Random& random);

  // A burst from the owner's world position; it adds to any burst still flying.
  void Play();
  void Stop();
  bool IsAlive() const { return !particles_.empty(); }
  SceneObject& Owner() const { return *owner_; }
  const std::vector<Particle>& Particles() const { return particles_; }

  ParticleBurstSettings settings;

 private:
  friend class ParticleSystem;
  void Update(float dt);
  void Collect(std::vector<ParticleQuad>& out) const;

  SceneObject* owner_;
  const ScreenPlane* plane_;
  Random* random_;
  std::vector<Particle> particles_;
};

class ParticleSystem {
 public:
  ParticleSystem(Scene& scene, Random& random);
  ~ParticleSystem();
  ParticleSystem(const ParticleSystem&) = delete;
  ParticleSystem& operator=(const ParticleSystem&) = delete;

  // The object's emitter (a fresh one, or its existing one with the new settings).
  ParticleEmitter& AddEmitter(SceneObject& owner, ParticleBurstSettings settings);
  void Update(float dt);
  // Appends a quad for every live particle: smaller and fainter as it ages.
  void Collect(std::vector<ParticleQuad>& out) const;
  bool AnyAlive() const;
  std::size_t EmitterCount() const;

  // Bursts fly in this plane (the screen's); by default that of the game's tilted camera.
  void SetScreenPlane(Vec3 right, Vec3 up);

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace eng
