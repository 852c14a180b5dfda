/*
 * Starts an endless back-and-forth scale tween on enable and keeps its handle so that disabling
 * can kill it.
 */
#include "foundation/general/pulsing_item.h"

#include "engine/core/transform.h"
#include "engine/tween/tween_shortcuts.h"

namespace Quor_common::General::Extentions::Tween {

void PulsingItem::OnEnable() {
  // Killed before the scale is reset, so an earlier tween cannot write over the new start.
  _pulsingTween.Kill();
  transform().SetLocalScale(_startScale);
  _pulsingTween = engine::TweenScale(transform(), _targetScale, _time)
                      .SetLoops(-1, engine::LoopType::Yoyo)
                      .SetEase(engine::Ease::InOutSine)
                      .SetUpdate(_useUnscaledTime);
}

void PulsingItem::OnDisable() { _pulsingTween.Kill(); }

}  // namespace Quor_common::General::Extentions::Tween
