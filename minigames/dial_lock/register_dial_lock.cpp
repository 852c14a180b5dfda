/*
 * Describes the dial family to the type registry, one entry per component plus one for the enum
 * that Charger uses. Each entry ties quoted names to members, and those names are what scene data
 * has to use.
 */
#include "minigames/dial_lock/register_dial_lock.h"

#include "engine/core/reflect/type_registry.h"
#include "minigames/dial_lock/charger.h"
#include "minigames/dial_lock/rotational_lock.h"
#include "minigames/dial_lock/rotational_lock_button.h"
#include "minigames/dial_lock/rotational_locks_set.h"
#include "minigames/knobs_shared/register_knobs_shared.h"

void RegisterDialLock(engine::TypeRegistry& r) {
  // Kept in a variable, unlike the other entries, because the same entry is handed on below.
  auto lock = r.Add<RotationalLock>("RotationalLock");
  lock.Field("id", &RotationalLock::id)
      .Field("unlockAngle", &RotationalLock::unlockAngle)
      .Field("unlockAngleGap", &RotationalLock::unlockAngleGap)
      .Field("secondUnlockAngleAddition", &RotationalLock::secondUnlockAngleAddition)
      .Field("LockChange", &RotationalLock::LockChange)
      .Field("Unlocked", &RotationalLock::Unlocked)
      .Field("Locked", &RotationalLock::Locked)
      .Operation("Initialize", &RotationalLock::Initialize)
      .Operation("IsValidAngle", &RotationalLock::IsValidAngle)
      .Operation("AddAngle", &RotationalLock::AddAngle)
      .Operation("UpdateLockState", &RotationalLock::UpdateLockState)
      .Operation("FireEvents", &RotationalLock::FireEvents)
      .Operation("PointerProcessingEnd", &RotationalLock::PointerProcessingEnd);
  // Adds the shared knob fields to the RotationalLock entry, so they are set on the dial itself
  // like its own.
  AddRotaryKnobFields(lock);

  // The casts choose the overloads without parameters, as an overloaded name alone does not say
  // which function's address is meant.
  r.Add<RotationalLockButton>("RotationalLockButton")
      .Field("anglePerSecond", &RotationalLockButton::anglePerSecond)
      .Field("rotationalLock", &RotationalLockButton::rotationalLock)
      .Operation("OnPointerDown", static_cast<void (RotationalLockButton::*)()>(&RotationalLockButton::OnPointerDown))
      .Operation("OnPointerUp", static_cast<void (RotationalLockButton::*)()>(&RotationalLockButton::OnPointerUp));

  // LockChange is an event that the set offers and LockChanged an operation to call on it. The
  // names differ by one letter, so check which one a binding means.
  r.Add<RotationalLocksSet>("RotationalLocksSet")
      .Field("fireEventsOnStart", &RotationalLocksSet::fireEventsOnStart)
      .Field("LockChange", &RotationalLocksSet::LockChange)
      .Field("Unlocked", &RotationalLocksSet::Unlocked)
      .Field("Locked", &RotationalLocksSet::Locked)
      .Field("locks", &RotationalLocksSet::locks)
      .Operation("Initialize", &RotationalLocksSet::Initialize)
      .Operation("FireEvents", &RotationalLocksSet::FireEvents)
      .Operation("LockChanged", &RotationalLocksSet::LockChanged);

  // Gives names to the values of Charger's direction field. A Direction added to the enum needs a
  // line here before scene data can name it.
  r.Enum<Charger::Direction>("Charger.Direction", {{"Any", Charger::Direction::Any},
                                                   {"Clock_wise", Charger::Direction::Clock_wise},
                                                   {"Counterclock_wise", Charger::Direction::Counterclock_wise}});
  // IsCharged is left out, so scene bindings learn of the charge through the Charged event.
  r.Add<Charger>("Charger")
      .Field("direction", &Charger::direction)
      .Field("angleToCharge", &Charger::angleToCharge)
      .Field("rotationSound", &Charger::rotationSound)
      .Field("soundFadeSpeed", &Charger::soundFadeSpeed)
      .Field("Charged", &Charger::Charged)
      .Operation("AddAngle", &Charger::AddAngle)
      .Operation("IsValidAngle", &Charger::IsValidAngle)
      .Operation("PointerProcessingEnd", &Charger::PointerProcessingEnd);
}
