// RotaryKnob: what the knobs share: their settings, the life cycle (enable mutes the turning
// sound and initialises; the first or a forced Initialize takes the start angle, tests it against
// the knob's zones and drops a held pointer; disable stops the tilt routine, a turning sound the
// knob plays and the held pointer), the signed drag angle and the tilt routine, which feeds
// AddAngle once per frame. Shown by tests/rotary_knob_test.cpp and the knob families' tests.
#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/input/pointer_events.h"
#include "engine/math/vector3.h"

class RotaryKnob : public engine::Behaviour {
 public:
  static constexpr int INVALID_POINTER_ID = engine::PointerEventData::kInvalidPointerId;

  bool trackPointer = true;             // the knob follows drags
  bool trackPointerExit = true;         // leaving the collider ends the drag
  bool trackAcceleration = false;       // tilting the device turns the knob
  float accelerationSensitivity = 1.f;  // smoothing rate of the tilt value, per second
  float accelerationRotation = 10.f;    // degrees per second at full tilt
  float accelerationThreshold = 0.f;    // dead zone on the smoothed tilt value, 0..1
  engine::Ref<engine::AudioSource> rotationSound;  // optional looping turning sound
  float soundFadeSpeed = 2.f;           // per second, volume and pitch
  bool modifyPitch = true;              // the turning speed sets the pitch
  float expectingRotationSpeed = 180.f; // degrees per second for full pitch

  bool IsLocked() const { return _locked; }
  virtual void AddAngle(float angle) = 0;
  // Whether an angle (degrees) lies in one of the knob's unlock zones.
  virtual bool IsValidAngle(float angle) const = 0;
  // Starts the tilt routine when wanted; the first time, or when forced, also takes the start
  // angle, sets the lock state from it and forgets any held pointer.
  void Initialize(bool force);
  // The held pointer ends; another pointer changes nothing.
  virtual void PointerProcessingEnd(int pointerId);

  // x and y of the pointer's current hit (or, over nothing, of its screen point through the
  // main camera), z of the knob's own world position.
  engine::Vector3 ToWorldPoint(const engine::PointerEventData& eventData) const;
  // Degrees in [-180, 180] from s to c, positive counter-clockwise; 0 for a zero vector.
  static float SignedDragAngle(engine::Vector3 s, engine::Vector3 c);
  // The tilt routine: turns the knob by the smoothed device tilt while trackAcceleration holds.
  engine::Routine TrackAcceleration();

 protected:
  // Whether the knob plays its turning sound (through UpdateRotationSound in its Update).
  enum class TurningSound { Played, Unused };
  explicit RotaryKnob(TurningSound sound) : _turningSound(sound) {}

  int _pointerId = INVALID_POINTER_ID;
  bool _locked = true;
  bool _initialized = false;
  bool _draggedLastFrame = false;
  engine::Coroutine _accelerationRoutine;
  engine::Vector3 _pointerDragStartDirection;

  void OnEnable() override;
  void OnDisable() override;
  // The angle Initialize starts from: by default the local Euler angles, set again, and their z.
  virtual float StartAngle();
  // Runs at the end of a first or forced Initialize, with the start angle.
  virtual void OnInitialized(float /*angle*/) {}

  // The knob's angle: local Euler z in [0, 360).
  float CurrentAngle() const;
  engine::Vector3 CentreToPointer(const engine::PointerEventData& eventData) const;
  void StartTrackAcceleration();
  void StopTrackAcceleration();
  void MuteRotationSound();
  // The pointer pressed on the knob, when no other is held and drags are followed.
  bool TakePointer(const engine::PointerEventData& eventData);
  // A drag of the held pointer turns the knob by the angle since the press (sincePress) or since
  // the last drag event; false for any other pointer.
  bool DragHeldPointer(const engine::PointerEventData& eventData, bool sincePress);
  // Moves the turning sound's pitch toward the speed of a turn to targetAngle this frame.
  void PitchToTurnSpeed(float targetAngle);
  // Whether angle is within gap of unlockAngle, or is after adding secondAddition (when not 0).
  static bool InUnlockRange(float angle, float unlockAngle, float gap, float secondAddition);
  // Whether angle is within gap of any of the zone centres.
  static bool InAnyUnlockZone(float angle, const std::vector<float>& unlockAngles, float gap);
  // The turning sound: full volume in a frame with a drag, then fading out and pausing.
  void UpdateRotationSound();

 private:
  TurningSound _turningSound;
};
