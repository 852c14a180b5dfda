// FittingScreenInfo: the screen area the interface leaves free, one rectangle per inventory
// state, below the persistent interface canvas. Follows the inventory panel's visibility when
// UpdatePreset runs and converts canvas points to and from the world. Main thread.
// Shown by tests/screen_fitting_test.cpp.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"
#include "foundation/persist/persist_game_object.h"
#include "foundation/utils/plon_mono_behaviour.h"

namespace engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace engine

class FittingScreenInfo final : public PlonMonoBehaviour, public PersistGameObject::IOnPersistInitHandler {
 public:
  enum class Type { InventoryOn = 0, InventoryOff = 1 };
  struct Preset {
    Type type = Type::InventoryOn;
    engine::Ref<engine::RectTransform> infoRt;  // the free area, a child of the canvas
  };

  static inline engine::Ref<FittingScreenInfo> inst;
  static void ResetStatics() { inst.Reset(); }

  std::vector<Preset> presets{{Type::InventoryOff, {}}, {Type::InventoryOn, {}}};
  engine::Event<> onPresetChanged;

  // InventoryOn while the inventory panel's object is active in the hierarchy, else InventoryOff;
  // without a panel the preset stays.
  void UpdatePreset();
  Preset* AcitvePreset() const;
  // Stores a different preset and fires onPresetChanged; the same one changes nothing.
  void SetAcitvePreset(Preset* preset);

  // The active preset's rectangle (UpdatePreset runs first while none is active); none when
  // the preset names no rectangle.
  engine::RectTransform* thisRt();
  engine::RectTransform* parentRt();  // the canvas
  float CanvWid();
  float CanvHei();
  float VisWid();
  float VisHei();
  float VisMinX();
  float VisMaxX();
  float VisMinY();
  float VisMaxY();
  float VisMiddleX();
  float VisMiddleY();

  // Canvas points have their origin at the canvas middle; z is the depth from the camera.
  engine::Vector3 CanvasToWorld(const engine::Camera& camera, engine::Vector3 point);
  engine::Vector3 WorldToCanvas(const engine::Camera& camera, engine::Vector3 point);
  engine::Rect RectInWorldSpace(const engine::Camera& camera);
  engine::Rect RectInLocalSpace(const engine::Camera& camera, const engine::Transform& transform);

  void OnPersistInit(PersistGameObject& persist) override;

 private:
  int _activePreset = -1;  // index into presets; -1: none
};
