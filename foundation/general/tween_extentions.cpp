/*
 * Passes each component and its colour field to one of two helpers, one for alpha and one for the
 * full colour, so the fade rules are not repeated per component type. A helper either writes the
 * value and calls back before returning, or builds a linear tween that writes through a reference
 * into the component. Making the component the tween's target ties that reference to the lifetime
 * of what it points into.
 */
#include "foundation/general/tween_extentions.h"

#include <utility>

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Quor_common::General::Extentions::Tween {

namespace {

// `color` belongs to `owner`, which owns the tween.
engine::Tween FadeAlpha(engine::Object& owner, engine::Color& color, float alpha, float time,
                        std::function<void()> completeCallback) {
  // Zero and negative times land here too, so no tween is built with such a duration.
  if (time <= TweenExtentions::kInstantTime) {
    color.a = alpha;
    // Runs after the write, so the callback sees the new alpha, and before the caller has received
    // the returned handle.
    if (completeCallback) completeCallback();
    return {};
  }
  // A copy, because the tween goes on after this call ends. The setter rebuilds the colour from it
  // at each update, so a tint set by others during the fade is overwritten.
  const engine::Color start = color;
  engine::Tween tween =
      engine::Tweens::To([start] { return start.a; },
                         [&color, start](float a) { color = {start.r, start.g, start.b, a}; }, alpha, time)
          .SetEase(engine::Ease::Linear)
          .SetTarget(&owner);
  // An empty function is not registered, as calling one would throw.
  if (completeCallback) tween.OnComplete(std::move(completeCallback));
  return tween;
}

engine::Tween FadeColor(engine::Object& owner, engine::Color& color, engine::Color target, float time,
                        std::function<void()> completeCallback) {
  if (time <= TweenExtentions::kInstantTime) {
    color = target;
    if (completeCallback) completeCallback();
    return {};
  }
  // Getter and setter both work on the live colour and all four channels move together: alpha
  // going from 0 to 1 over 1 s stands at 0.25 after 0.25 s.
  engine::Tween tween =
      engine::Tweens::To([&color] { return color; }, [&color](engine::Color c) { color = c; }, target, time)
          .SetEase(engine::Ease::Linear)
          .SetTarget(&owner);
  if (completeCallback) tween.OnComplete(std::move(completeCallback));
  return tween;
}

}  // namespace

// The component is passed as the owner and its own field as the colour; a field of some other
// object would not share the tween's lifetime.
engine::Tween TweenExtentions::SetAlpha(engine::SpriteRenderer& sprite, float alpha, float time,
                                        std::function<void()> completeCallback) {
  return FadeAlpha(sprite, sprite.color, alpha, time, std::move(completeCallback));
}

engine::Tween TweenExtentions::SetAlpha(engine::Image& img, float alpha, float time,
                                        std::function<void()> completeCallback) {
  return FadeAlpha(img, img.color, alpha, time, std::move(completeCallback));
}

engine::Tween TweenExtentions::SetAlpha(engine::Text& text, float alpha, float time,
                                        std::function<void()> completeCallback) {
  return FadeAlpha(text, text.color, alpha, time, std::move(completeCallback));
}

engine::Tween TweenExtentions::SetColor(engine::SpriteRenderer& sprite, engine::Color color, float time,
                                        std::function<void()> completeCallback) {
  return FadeColor(sprite, sprite.color, color, time, std::move(completeCallback));
}

engine::Tween TweenExtentions::SetColor(engine::Image& img, engine::Color color, float time,
                                        std::function<void()> completeCallback) {
  return FadeColor(img, img.color, color, time, std::move(completeCallback));
}

engine::Tween TweenExtentions::SetColor(engine::Text& text, engine::Color color, float time,
                                        std::function<void()> completeCallback) {
  return FadeColor(text, text.color, color, time, std::move(completeCallback));
}

}  // namespace Quor_common::General::Extentions::Tween
