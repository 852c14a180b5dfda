/*
 * Awake records the active scene's name first, then picks a scale from the camera's pixel size, so
 * a missing camera costs only the scaling.
 */
#include "foundation/blocks/screen_resizer.h"

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"

// The first matching band wins: 1920 x 1080 is about 1.78 and gives 1.1, 4:3 gives 0.85, and
// exactly 1.9 gives 1.2.
float ScreenResizer::ScaleFor(float aspect) {
  if (aspect <= 1.18f) return 1.f;
  if (aspect <= 1.4f) return 0.85f;
  if (aspect <= 1.65f) return 0.95f;
  if (aspect < 1.9f) return 1.1f;
  return 1.2f;
}

void ScreenResizer::Awake() {
  mainCamera = engine::Camera::main();
  engine::Prefs::SetString("SavedScene", engine::SceneManager::GetActiveScene().name());
  engine::Camera* camera = mainCamera.get();
  // A height of 0 would make the division below meaningless.
  if (!camera || camera->pixelHeight() <= 0) {
    engine::Debug::LogError("BLOCKS: " + ToString() + ": no main camera with pixels; the scale stays", this);
    return;
  }
  const float aspect = static_cast<float>(camera->pixelWidth()) / static_cast<float>(camera->pixelHeight());
  const float scale = ScaleFor(aspect);
  transform().SetLocalScale({scale, scale, 1.f});
}
