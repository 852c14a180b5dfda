// SliderBase: what both vertical slider kinds share: a handle dragged between the world heights
// of lowBound and upBound, unlocked while its tested height lies in the band of unlockLevelGap
// around targetLevel, ticking at the ends of the track, its height stored per scene under scene
// name + id when disabled and read once at the first enable. Shown by tests/slider_lock_test.cpp.
#pragma once

#include <limits>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/input/pointer_events.h"
#include "engine/math/vector3.h"
#include "services/sound/play_sound.h"

class SliderBase : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IDragHandler {
 public:
  std::string id;  // the slider's name in its preference key
  engine::Ref<engine::Transform> upBound;      // world y: top of the track
  engine::Ref<engine::Transform> lowBound;     // world y: bottom of the track
  engine::Ref<engine::Transform> targetLevel;  // world y: centre of the unlock band
  engine::Ref<engine::Transform> unlockLevel;  // the marker tested against the band
  float unlockLevelGap = 0.05f;                // world units: band width, depth of the tick zones
  engine::Ref<PlaySound> tickSound;            // set "tick" at the ends of the track
  engine::Vector3 startPos;                    // the handle's position at the last press
  bool initialized = false;
  float lastTickPos = std::numeric_limits<float>::lowest();  // the bound that ticked last
  bool Locked = true;

  void Initialize();
  void UpdateLockState();
  bool IsLocked(float y) const;
  float ClampYPos(float y) const;
  float MinY() const;
  float MaxY() const;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;

 protected:
  void OnEnable() override { Initialize(); }
  void OnDisable() override;

  // The height tested against the band.
  virtual float TestedHeight() const = 0;
  // Called after Locked flipped.
  virtual void LockFlipped() = 0;
  virtual void StoreHeight(const std::string& key, float y) = 0;

 private:
  std::string PrefsKey() const;
  void Tick(float newY);
};
