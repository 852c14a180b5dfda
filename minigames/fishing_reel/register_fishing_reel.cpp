/*
 * Registers the reel under string keys in two steps: first the members reached through
 * RotationFishingRod, then the fields shared by rotary knobs. Both go into the same type entry.
 */
#include "minigames/fishing_reel/register_fishing_reel.h"

#include "engine/core/reflect/type_registry.h"
#include "minigames/fishing_reel/rotation_fishing_rod.h"
#include "minigames/knobs_shared/register_knobs_shared.h"

void RegisterFishingReel(engine::TypeRegistry& r) {
  // The builder is kept in a variable because the shared helper at the end adds to this same
  // entry.
  auto rod = r.Add<RotationFishingRod>("RotationFishingRod");
  // Running state such as moving, onPos1 and coruFallenDown is exposed beside the tuning values,
  // so data that sets it changes where the reel begins. The private won_ flag has no key.
  // Initialize and PointerProcessingEnd are inherited members, named here through the derived
  // class. The three routines are not operations, so a binding cannot start them by name.
  rod.Field("onWin", &RotationFishingRod::onWin)
      .Field("Blocker", &RotationFishingRod::Blocker)
      .Field("plateStartPos", &RotationFishingRod::plateStartPos)
      .Field("plate", &RotationFishingRod::plate)
      .Field("endPosPlate", &RotationFishingRod::endPosPlate)
      .Field("maxSpeed", &RotationFishingRod::maxSpeed)
      .Field("wasInLock", &RotationFishingRod::wasInLock)
      .Field("startTime", &RotationFishingRod::startTime)
      .Field("timeForFail", &RotationFishingRod::timeForFail)
      .Field("timeForFailFirst", &RotationFishingRod::timeForFailFirst)
      .Field("timeCur", &RotationFishingRod::timeCur)
      .Field("inUnlocked", &RotationFishingRod::inUnlocked)
      .Field("BackBtn", &RotationFishingRod::BackBtn)
      .Field("bones", &RotationFishingRod::bones)
      .Field("pos1", &RotationFishingRod::pos1)
      .Field("pos2", &RotationFishingRod::pos2)
      .Field("StartPos", &RotationFishingRod::StartPos)
      .Field("moving", &RotationFishingRod::moving)
      .Field("onPos1", &RotationFishingRod::onPos1)
      .Field("onPos2", &RotationFishingRod::onPos2)
      .Field("fallenOrigSpeed", &RotationFishingRod::fallenOrigSpeed)
      .Field("fallenSpeed", &RotationFishingRod::fallenSpeed)
      .Field("upSpeed", &RotationFishingRod::upSpeed)
      .Field("coruFallenDown", &RotationFishingRod::coruFallenDown)
      .Field("id", &RotationFishingRod::id)
      .Field("angleRange", &RotationFishingRod::angleRange)
      .Field("unlockAngles", &RotationFishingRod::unlockAngles)
      .Field("unlockAngleGap", &RotationFishingRod::unlockAngleGap)
      .Operation("Initialize", &RotationFishingRod::Initialize)
      .Operation("IsValidAngle", &RotationFishingRod::IsValidAngle)
      .Operation("AddAngle", &RotationFishingRod::AddAngle)
      .Operation("SetAngle", &RotationFishingRod::SetAngle)
      .Operation("Unlock", &RotationFishingRod::Unlock)
      .Operation("PointerProcessingEnd", &RotationFishingRod::PointerProcessingEnd);
  // Extends the entry with the knob's common fields, which keeps their keys in one place for the
  // games that share them.
  AddRotaryKnobFields(rod);
}
