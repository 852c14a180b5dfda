/*
 * Tells the type registry which visual components exist and which of their members can be reached
 * by name. Scene data names a component by its type string and sets members by their field
 * strings, so these strings are a contract with saved scenes: a C++ member can be renamed freely,
 * but changing its string cuts off the data that uses it.
 */
#include "foundation/visual/register_visual.h"

#include "engine/core/reflect/type_registry.h"
#include "foundation/visual/coin.h"
#include "foundation/visual/progress_bar.h"
#include "foundation/visual/world_camera_anchor.h"
#include "foundation/visual/world_sprite_full_screen.h"

void RegisterVisualComponents(engine::TypeRegistry& r) {
  using namespace Quor_common::General::Scripts;
  using Quor_common::General::Mechanics::Coin::Coin;
  using Quor_common::General::Mechanics::Coin::CoinsStream;
  // _currentValue is the number that a timed SetValue counts from, so a value set in data becomes
  // the start of the first count.
  r.Add<ProgressBar>("ProgressBar")
      .Field("_stamina", &ProgressBar::_stamina)
      .Field("_textMeshWorld", &ProgressBar::_textMeshWorld)
      .Field("_textCanvas", &ProgressBar::_textCanvas)
      .Field("_emptyStaminaScale", &ProgressBar::_emptyStaminaScale)
      .Field("_fullStaminaScale", &ProgressBar::_fullStaminaScale)
      .Field("_currentValue", &ProgressBar::_currentValue);
  // Gives each anchor a name for data to use in the _anchorId and _lastAnchorId fields below.
  r.Enum<AnchorId>("AnchorId", {{"TopLeft", AnchorId::TopLeft},
                                {"TopCenter", AnchorId::TopCenter},
                                {"TopRight", AnchorId::TopRight},
                                {"MiddleLeft", AnchorId::MiddleLeft},
                                {"MiddleCenter", AnchorId::MiddleCenter},
                                {"MiddleRight", AnchorId::MiddleRight},
                                {"BottomLeft", AnchorId::BottomLeft},
                                {"BottomCenter", AnchorId::BottomCenter},
                                {"BottomRight", AnchorId::BottomRight}});
  // Besides the two settings, the anchor and screen ratio remembered from the last placement are
  // exposed as fields.
  r.Add<WorldCameraAnchor>("WorldCameraAnchor")
      .Field("_anchorId", &WorldCameraAnchor::_anchorId)
      .Field("_camera", &WorldCameraAnchor::_camera)
      .Field("_lastScreenRatio", &WorldCameraAnchor::_lastScreenRatio)
      .Field("_lastAnchorId", &WorldCameraAnchor::_lastAnchorId);
  // Awake replaces _currentScale with a random one and redraws _rotationSpeed around its
  // configured value, so data sets the centre of the speed but not the starting scale.
  // _isRightRotation is kept as the first direction.
  r.Add<Coin>("Coin")
      .Field("_selfTransform", &Coin::_selfTransform)
      .Field("_innerCoin", &Coin::_innerCoin)
      .Field("_rotationSpeed", &Coin::_rotationSpeed)
      .Field("_randomnessVariable", &Coin::_randomnessVariable)
      .Field("_isRightRotation", &Coin::_isRightRotation)
      .Field("_currentScale", &Coin::_currentScale);
  // _streamTime is only a starting value, as a Play call with a time replaces it.
  r.Add<CoinsStream>("CoinsStream")
      .Field("_coinsPool", &CoinsStream::_coinsPool)
      .Field("_streamTime", &CoinsStream::_streamTime)
      .Field("_xInclinationRange", &CoinsStream::_xInclinationRange)
      .Field("_yInclinationRange", &CoinsStream::_yInclinationRange)
      .Field("_spawnRadiousVariable", &CoinsStream::_spawnRadiousVariable)
      .Field("_delayBeforeFly", &CoinsStream::_delayBeforeFly);
  // WebGL is found through the using directive at the top of the function, since it is nested in
  // the Scripts namespace.
  r.Add<WebGL::WorldSpriteFullScreen>("WorldSpriteFullScreen")
      .Field("_spriteSize", &WebGL::WorldSpriteFullScreen::_spriteSize)
      .Field("_cameraSize", &WebGL::WorldSpriteFullScreen::_cameraSize)
      .Field("_pixelsPerUnit", &WebGL::WorldSpriteFullScreen::_pixelsPerUnit)
      .Field("_scale", &WebGL::WorldSpriteFullScreen::_scale);
}
