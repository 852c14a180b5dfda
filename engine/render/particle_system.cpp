/*
 * Steps and draws a particle emitter. Enabling adds it to the current render system, whose
 * animation pass calls Advance; disabling removes it and drops its particles along with any stop
 * action still owed. Advance moves the living particles, emits new ones and then looks for the end
 * of the run. The state, the emitting flag and the pending stop describe one run between them, so
 * they have to change together.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/current.h"
#include "engine/core/game_object.h"
#include "engine/core/guarded_call.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/render/camera_projection.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_system.h"

namespace engine {

void ParticleSystem::OnEnable() {
  if (RenderSystem* system = RenderSystem::current()) system->AddParticleSystem(*this);
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  if (RenderSystem* system = RenderSystem::current()) system->RemoveParticleSystem(*this);
  particles_.clear();
  state_ = State::Stopped;
  emitting_ = false;
  stopPending_ = false;
}

void ParticleSystem::Play() {
  if (state_ == State::Paused) {
    state_ = State::Playing;
    return;
  }
  // A non-looping run whose emission has ended still counts as Playing until its last particle
  // dies, so calling Play() in that tail does nothing.
  if (state_ == State::Playing) return;
  state_ = State::Playing;
  emitting_ = true;
  // Restarting while particles from a stopped run still live cancels the stop action that run
  // owed.
  stopPending_ = false;
  time_ = 0;
  emitDebt_ = 0;
}

void ParticleSystem::Stop() {
  if (state_ == State::Stopped) return;
  state_ = State::Stopped;
  emitting_ = false;
  // Advance keeps stepping particles while Stopped; this flag makes it run the stop action once
  // they are gone.
  stopPending_ = true;
}

void ParticleSystem::Pause() {
  if (state_ == State::Playing) state_ = State::Paused;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Advance(float dt) {
  if (state_ == State::Paused || dt <= 0) return;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= kGravity * gravityModifier * dt;
    p.position += p.velocity * dt;
  }
  // Read afresh each step, so changing startLifetime also affects particles already living.
  const float lifetime = startLifetime;
  particles_.erase(
      std::remove_if(particles_.begin(), particles_.end(), [lifetime](const Particle& p) { return p.age >= lifetime; }),
      particles_.end());
  if (state_ == State::Playing && emitting_) {
    float emitting = dt;
    time_ += dt;
    if (time_ >= duration) {
      if (looping && duration > 0) {
        time_ = std::fmod(time_, duration);
      } else {
        // Only the part of the step before the end emits: at time 4.9 of 5, a step of 0.3 reaches
        // 5.2 and emits for 0.1 seconds.
        emitting = dt - (time_ - duration);
        time_ = duration;
        emitting_ = false;
      }
    }
    // Fractions carry over: a debt of 2.5 emits 2 particles and keeps 0.5. At maxParticles the
    // debt is still paid off, so no burst follows when room appears.
    emitDebt_ += emissionRate * std::max(emitting, 0.f);
    // The tolerance keeps rounding of many small steps from dropping a due particle.
    for (; emitDebt_ >= 1.f - 1e-4f; emitDebt_ -= 1.f)
      if (particleCount() < maxParticles) Emit();
  }
  if (!emitting_ && particles_.empty() && (state_ == State::Playing || stopPending_)) {
    // Settled before the action runs, because a handler may call Play() again or the object may be
    // disabled or destroyed.
    state_ = State::Stopped;
    stopPending_ = false;
    RunStopAction();
  }
}

void ParticleSystem::Emit() {
  const float half = spreadAngle * 0.5f;
  const float angle = Current<RandomState>().Range(-half, half);
  // The random angle turns up around the local z axis, so particles fan out in the object's own XY
  // plane before its rotation applies.
  const Vector3 direction = transform().rotation() * (Quaternion::Euler(0, 0, angle) * Vector3::up());
  particles_.push_back({transform().position(), direction * startSpeed, 0.f});
}

void ParticleSystem::RunStopAction() {
  switch (stopAction) {
    case ParticleSystemStopAction::None:
      return;
    case ParticleSystemStopAction::Disable:
      gameObject().SetActive(false);
      return;
    case ParticleSystemStopAction::Destroy:
      Destroy(&gameObject());
      return;
    case ParticleSystemStopAction::Callback:
      break;
  }
  // Handlers may add, remove or destroy components; call the ones present now that still live.
  std::vector<Ref<Component>> targets;
  for (const auto& c : gameObject().components())
    if (dynamic_cast<IParticleSystemStoppedHandler*>(c.get())) targets.emplace_back(c.get());
  for (const Ref<Component>& target : targets) {
    Component* c = target.get();
    // An earlier handler may have destroyed this target.
    if (!c) continue;
    CallGuarded([c] { dynamic_cast<IParticleSystemStoppedHandler*>(c)->OnParticleSystemStopped(); },
                "unknown exception", [&target] { return target.get(); });
  }
}

Bounds ParticleSystem::bounds() const {
  if (particles_.empty()) return {transform().position(), {}};
  Bounds b{particles_.front().position, {}};
  for (const Particle& p : particles_) b.Encapsulate(p.position);
  b.extents = b.extents + Vector3{startSize * 0.5f, startSize * 0.5f, 0};
  return b;
}

void ParticleSystem::AppendDrawItems(const CameraProjection& view, DrawList& list) {
  const float half = startSize * 0.5f * view.pixelsPerUnit;
  for (const Particle& p : particles_) {
    const Vector3 c = view.WorldToScreen(p.position);
    list.Add(DrawItem::Rectangle({c.x - half, c.y - half, 2 * half, 2 * half}, startColor));
  }
}

}  // namespace engine
