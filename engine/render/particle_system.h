// ParticleSystem: a small emitter of solid square particles in world space, stepped by the render
// system in the animation pass (scaled or unscaled time). Directions come from the engine's random
// generator. Once stopped (Stop() or the end of a non-looping run) and its last particle died,
// the stop action runs once. Shown by tests/particle_system_test.cpp.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/render/renderer.h"

namespace engine {

enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };

// Components on a particle system's object that want its Callback stop action.
class IParticleSystemStoppedHandler {
 public:
  virtual ~IParticleSystemStoppedHandler() = default;
  virtual void OnParticleSystemStopped() = 0;
};

// While playing it emits from the object's position, within spreadAngle of the object's up, for
// `duration` seconds (over again when looping); particles keep their start values and fall.
class ParticleSystem : public Renderer {
 public:
  static constexpr float kGravity = 9.81f;  // world units per second squared

  float duration = 5.f;  // seconds of emission per run
  bool looping = true;
  bool playOnAwake = true;    // plays whenever the system becomes enabled
  float startLifetime = 5.f;  // seconds
  float startSpeed = 5.f;     // world units per second
  float startSize = 1.f;      // world units, side of a particle
  Color startColor = Color::white();
  float emissionRate = 10.f;  // particles per second
  int maxParticles = 1000;
  float gravityModifier = 0;  // times kGravity, downwards
  float spreadAngle = 25.f;   // degrees, the cone around the object's up
  bool useUnscaledTime = false;
  ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;

  // Starts a run (or resumes a paused one).
  void Play();
  // Stops emitting; living particles play out, then the stop action runs.
  void Stop();
  void Pause();
  // Removes every living particle.
  void Clear();
  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return time_; }  // seconds into the current run

  Bounds bounds() const override;
  void AppendDrawItems(const CameraProjection& view, DrawList& list) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderSystem;
  enum class State { Stopped, Playing, Paused };
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age;
  };

  // One step of dt seconds (the render system picks scaled or unscaled time).
  void Advance(float dt);
  void Emit();
  void RunStopAction();

  std::vector<Particle> particles_;
  State state_ = State::Stopped;
  bool emitting_ = false;
  bool stopPending_ = false;
  float time_ = 0;
  float emitDebt_ = 0;  // particles owed to the emission rate
};

}  // namespace engine
