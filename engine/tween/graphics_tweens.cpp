/*
 * Binds component properties to the general tween functions through a getter and setter pair. Both
 * lambdas hold a plain pointer to the component, so it must also be passed as the target, which
 * stops the tween once the component is destroyed. Graphics are written through SetColor, sprite
 * renderers directly.
 */
#include "engine/tween/graphics_tweens.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

Tween TweenColor(SpriteRenderer& renderer, Color endValue, float duration) {
  SpriteRenderer* r = &renderer;
  return TweenColor([r] { return r->color; }, [r](Color c) { r->color = c; }, endValue, duration, r);
}

Tween TweenAlpha(SpriteRenderer& renderer, float endAlpha, float duration) {
  SpriteRenderer* r = &renderer;
  return TweenAlpha([r] { return r->color; }, [r](Color c) { r->color = c; }, endAlpha, duration, r);
}

Tween TweenColor(Graphic& graphic, Color endValue, float duration) {
  Graphic* g = &graphic;
  return TweenColor([g] { return g->color; }, [g](Color c) { g->SetColor(c); }, endValue, duration, g);
}

Tween TweenAlpha(Graphic& graphic, float endAlpha, float duration) {
  Graphic* g = &graphic;
  return TweenAlpha([g] { return g->color; }, [g](Color c) { g->SetColor(c); }, endAlpha, duration, g);
}

Tween TweenAlpha(CanvasGroup& group, float endAlpha, float duration) {
  CanvasGroup* g = &group;
  // Alpha is a lone float here, so this uses Tweens::To and sets the target itself.
  return Tweens::To([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, endAlpha, duration).SetTarget(g);
}

}  // namespace engine
