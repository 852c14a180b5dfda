// TweenExtentions: linear colour and alpha fades of sprite renderers, interface images and
// interface texts. Above kInstantTime seconds they start a tween owned by the target (it dies
// with it) and return it; otherwise they set the value at once and return an empty handle. The
// callback runs once the value is reached on either path. An alpha fade keeps the red, green
// and blue read at the call. Main thread. Shown by tests/tween_extentions_test.cpp.
#pragma once

#include <functional>

#include "engine/math/color.h"
#include "engine/render/fwd.h"
#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"

namespace Quor_common::General::Extentions::Tween {

class TweenExtentions {
 public:
  TweenExtentions() = delete;

  static constexpr float kInstantTime = 0.001f;  // seconds; at or below it the change is immediate

  static engine::Tween SetAlpha(engine::SpriteRenderer& sprite, float alpha, float time,
                                std::function<void()> completeCallback = {});
  static engine::Tween SetAlpha(engine::Image& img, float alpha, float time, std::function<void()> completeCallback = {});
  static engine::Tween SetAlpha(engine::Text& text, float alpha, float time, std::function<void()> completeCallback = {});

  static engine::Tween SetColor(engine::SpriteRenderer& sprite, engine::Color color, float time,
                                std::function<void()> completeCallback = {});
  static engine::Tween SetColor(engine::Image& img, engine::Color color, float time,
                                std::function<void()> completeCallback = {});
  static engine::Tween SetColor(engine::Text& text, engine::Color color, float time,
                                std::function<void()> completeCallback = {});
};

}  // namespace Quor_common::General::Extentions::Tween
