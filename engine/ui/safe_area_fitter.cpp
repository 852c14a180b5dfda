/*
 * Turns the screen's safe area from pixels into anchor fractions of the parent, with no extra size
 * or offset.
 */
#include "engine/ui/safe_area_fitter.h"

#include "engine/core/device.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void SafeAreaFitter::Awake() { GetOrAddRectTransform(gameObject()); }

void SafeAreaFitter::Apply() {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // Without a screen size the divisions below have no meaning, so the rect keeps its last
  // placement.
  if (w <= 0 || h <= 0) return;
  const Rect safe = Screen::safeArea();
  RectTransform& rt = GetOrAddRectTransform(gameObject());
  // On a screen 2000 high, a safe area from 100 to 1900 gives anchors 0.05 and 0.95.
  rt.anchorMin = {Mathf::Clamp01(safe.xMin() / w), Mathf::Clamp01(safe.yMin() / h)};
  rt.anchorMax = {Mathf::Clamp01(safe.xMax() / w), Mathf::Clamp01(safe.yMax() / h)};
  rt.SetSizeDelta(Vector2::zero());
  rt.SetAnchoredPosition(Vector2::zero());
}

}  // namespace engine
