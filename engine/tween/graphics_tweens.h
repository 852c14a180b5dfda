// Colour and alpha tweens of sprite renderers, interface graphics (Image, Text) and canvas groups.
// The component is the target, so the tween dies with it. Alpha tweens move only the alpha and
// read the other channels back at every step. Shown by tests/graphics_tweens_test.cpp.
#pragma once

#include "engine/math/color.h"
#include "engine/render/fwd.h"
#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"

namespace engine {

Tween TweenColor(SpriteRenderer& renderer, Color endValue, float duration);
Tween TweenAlpha(SpriteRenderer& renderer, float endAlpha, float duration);
Tween TweenColor(Graphic& graphic, Color endValue, float duration);
Tween TweenAlpha(Graphic& graphic, float endAlpha, float duration);
Tween TweenAlpha(CanvasGroup& group, float endAlpha, float duration);

}  // namespace engine
