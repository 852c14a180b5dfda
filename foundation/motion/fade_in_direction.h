// FadeInDirection: slides its object fadeDistance along a direction over fadeTime seconds of
// smoothed scaled time, from the frame after Fade on, while its sprites fade out, then raises
// onMoveEnd; later fades start again from the first fade's position. Disabling puts the object
// back, opaque, and ends a running fade (which raises onMoveEnd). Shown by tests/fade_in_direction_test.cpp.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/sprite_renderer.h"

class FadeInDirection : public engine::Behaviour {
 public:
  float fadeTime = 1.f;      // seconds of smoothed scaled time
  float fadeDistance = 1.f;  // world units
  std::shared_ptr<engine::AudioClip> sound;  // played through the effect player at each fade
  engine::Event<> onMoveEnd;

  void Fade() { Fade(engine::Vector2::zero()); }
  // Ignored while a fade runs.
  void Fade(engine::Vector2 direction);

  const std::optional<engine::Vector3>& initialPosition() const { return initialPosition_; }
  bool isFading() const { return fade_.isRunning(); }

 protected:
  void OnDisable() override;

 private:
  struct Faded {
    engine::Ref<engine::SpriteRenderer> renderer;
    engine::Color color;  // its own colour when gathered; the fade changes only the alpha
  };
  engine::Routine FadeRoutine(engine::Vector2 direction);
  void SetAlpha(float alpha);

  engine::Coroutine fade_;
  std::optional<engine::Vector3> initialPosition_;
  std::vector<Faded> spriteRenderers_;
  bool gathered_ = false;
};
