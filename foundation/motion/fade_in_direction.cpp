/*
 * Plays the sound and starts a coroutine that moves the object and lowers its sprites' alpha by
 * the same fraction each frame. The start position and the sprites' colours are stored by the
 * first fade and reused by later ones and by OnDisable.
 */
#include "foundation/motion/fade_in_direction.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "foundation/blocks/sound_output.h"
#include "foundation/extensions/ienumerable_extensions.h"

void FadeInDirection::Fade(engine::Vector2 direction) {
  if (fade_.isRunning()) return;
  SoundOutput::PlayEffect(sound);
  fade_ = StartCoroutine(FadeRoutine(direction));
}

void FadeInDirection::SetAlpha(float alpha) {
  IEnumerableExtensions::Foreach(spriteRenderers_, [alpha](Faded& faded) {
    if (engine::SpriteRenderer* renderer = faded.renderer.get()) {
      renderer->color = faded.color;
      renderer->color.a = alpha;
    }
  });
}

engine::Routine FadeInDirection::FadeRoutine(engine::Vector2 direction) {
  if (!initialPosition_) initialPosition_ = transform().position();
  // A flag of its own, since an empty list may also mean there are no sprites; sprites added later
  // are not picked up.
  if (!gathered_) {
    gathered_ = true;
    for (engine::SpriteRenderer* renderer : GetComponentsInChildren<engine::SpriteRenderer>())
      spriteRenderers_.push_back({renderer, renderer->color});
  }
  // A direction near zero has no usable length to divide by, so the object fades in place.
  const engine::Vector2 d = direction.magnitude() > 1e-5f ? direction.normalized() : engine::Vector2::zero();
  const engine::Vector3 from = *initialPosition_;
  const engine::Vector3 target = from + engine::Vector3(d.x, d.y, 0.f) * fadeDistance;
  SetAlpha(1.f);
  float t = 0.f;
  // The start only sets up; the object moves from the next frame on.
  co_await engine::NextFrame();
  while (true) {
    if (t >= fadeTime) {
      // Cleared before the event, so a listener can start the next fade at once.
      fade_ = {};
      onMoveEnd.Invoke();
      co_return;
    }
    t += engine::Time::smoothDeltaTime();
    const float a = fadeTime > 0.f ? std::clamp(t / fadeTime, 0.f, 1.f) : 1.f;
    transform().SetPosition(from + (target - from) * a);
    SetAlpha(1.f - a);
    co_await engine::NextFrame();
  }
}

void FadeInDirection::OnDisable() {
  if (initialPosition_) transform().SetPosition(*initialPosition_);
  SetAlpha(1.f);
  if (!fade_.isRunning()) return;
  StopCoroutine(fade_);
  fade_ = {};
  onMoveEnd.Invoke();
}
