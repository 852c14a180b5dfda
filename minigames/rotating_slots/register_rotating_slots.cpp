/*
 * Describes the types of the slot, circle and ring puzzles to the engine's type registry, with the
 * fields and operations that can be reached by name. State that the objects work out for
 * themselves, such as won_, origRot and poses, is left out. Clickable types also name
 * AClickableBehaviour as their base, while the managers, the door ring and the tumbler have none
 * listed.
 */
#include "minigames/rotating_slots/register_rotating_slots.h"

#include "engine/core/reflect/type_registry.h"
#include "minigames/rotating_slots/box_mini_game.h"
#include "minigames/rotating_slots/pic_puzzle.h"
#include "minigames/rotating_slots/pose_ring.h"

// The compiler checks the member pointers but not the strings beside them, so renaming a member
// does not rename its entry.
void RegisterRotatingSlots(engine::TypeRegistry& registry) {
  // RotationRight called by name plays the sound and shifts the pieces, but not the animation,
  // which only a press starts.
  registry.Add<BoxMiniGameBtnRotate>("BoxMiniGameBtnRotate")
      .Base<AClickableBehaviour>()
      .Field("Manager", &BoxMiniGameBtnRotate::Manager)
      .Field("positions", &BoxMiniGameBtnRotate::positions)
      .Field("speedRotate", &BoxMiniGameBtnRotate::speedRotate)
      .Field("rotateBtn", &BoxMiniGameBtnRotate::rotateBtn)
      .Field("animation", &BoxMiniGameBtnRotate::animation)
      .Field("offOnEnable", &BoxMiniGameBtnRotate::offOnEnable)
      .Field("soundPlay", &BoxMiniGameBtnRotate::soundPlay)
      .Operation("RotationRight", &BoxMiniGameBtnRotate::RotationRight)
      .Operation("OnCollider", &BoxMiniGameBtnRotate::OnCollider)
      .Operation("OffCollider", &BoxMiniGameBtnRotate::OffCollider);
  // `right` sets the starting direction. The two rotations called by name flip it as a press does,
  // but play neither clip nor sound, since OnPointerDown handles both.
  registry.Add<SwapBlocks>("SwapBlocks")
      .Base<AClickableBehaviour>()
      .Field("Manager", &SwapBlocks::Manager)
      .Field("positionsH", &SwapBlocks::positionsH)
      .Field("positionsV", &SwapBlocks::positionsV)
      .Field("speedRotate", &SwapBlocks::speedRotate)
      .Field("rotateBtn", &SwapBlocks::rotateBtn)
      .Field("animation", &SwapBlocks::animation)
      .Field("offOnEnable", &SwapBlocks::offOnEnable)
      .Field("soundPlay", &SwapBlocks::soundPlay)
      .Field("right", &SwapBlocks::right)
      .Field("rightClip", &SwapBlocks::rightClip)
      .Field("leftClip", &SwapBlocks::leftClip)
      .Operation("RotationRight", &SwapBlocks::RotationRight)
      .Operation("RotationLeft", &SwapBlocks::RotationLeft)
      .Operation("OnCollider", &SwapBlocks::OnCollider)
      .Operation("OffCollider", &SwapBlocks::OffCollider);
  using CheckObj = BoxMiniGameManager::CheckObj;
  // positions and positionsForWin are parallel lists: entry i of one belongs to entry i of the
  // other, and the surplus of the longer list is not compared.
  registry.Struct<CheckObj>("BoxMiniGameManager.CheckObj")
      .Field("positions", &CheckObj::positions)
      .Field("positionsForWin", &CheckObj::positionsForWin)
      .Field("checkObj", &CheckObj::checkObj)
      .Field("activeStatus", &CheckObj::activeStatus);
  // Shift is not an operation, so a shift starts through a button. CheckForWin called by name
  // skips the 0.2 s wait, yet won_ still limits onWin to one firing.
  registry.Add<BoxMiniGameManager>("BoxMiniGameManager")
      .Field("Btns", &BoxMiniGameManager::Btns)
      .Field("swapBtns", &BoxMiniGameManager::swapBtns)
      .Field("swapMode", &BoxMiniGameManager::swapMode)
      .Field("onWin", &BoxMiniGameManager::onWin)
      .Field("BackBtn", &BoxMiniGameManager::BackBtn)
      .Field("checkObjs", &BoxMiniGameManager::checkObjs)
      .Field("origCheck", &BoxMiniGameManager::origCheck)
      .Field("origCheck2", &BoxMiniGameManager::origCheck2)
      .Operation("OffAllCollider", &BoxMiniGameManager::OffAllCollider)
      .Operation("OnAllCollider", &BoxMiniGameManager::OnAllCollider)
      .Operation("CheckForWin", &BoxMiniGameManager::CheckForWin);
  // The rotations called by name ignore ChangedRotate, because only OnPointerDown looks at it;
  // both still end in the manager's CheckAll. Check on its own updates activeStatus and the sign
  // without counting towards a win. A value given to activeStatus lasts only until the next check.
  registry.Add<PicPuzzleMiniGameCircle>("PicPuzzleMiniGameCircle")
      .Base<AClickableBehaviour>()
      .Field("Manager", &PicPuzzleMiniGameCircle::Manager)
      .Field("activeStatus", &PicPuzzleMiniGameCircle::activeStatus)
      .Field("positions", &PicPuzzleMiniGameCircle::positions)
      .Field("forWinPositions", &PicPuzzleMiniGameCircle::forWinPositions)
      .Field("soundPlay", &PicPuzzleMiniGameCircle::soundPlay)
      .Operation("RotationRight", &PicPuzzleMiniGameCircle::RotationRight)
      .Operation("RotationLeft", &PicPuzzleMiniGameCircle::RotationLeft)
      .Operation("Check", &PicPuzzleMiniGameCircle::Check)
      .Operation("OnCollider", &PicPuzzleMiniGameCircle::OnCollider)
      .Operation("OffCollider", &PicPuzzleMiniGameCircle::OffCollider);
  // ChangeRotation only brings the arrows in line with ChangedRotate. It does not flip the flag,
  // so calling it by name leaves the direction as it is.
  registry.Add<PicPuzzleMiniGameManager>("PicPuzzleMiniGameManager")
      .Field("Circles", &PicPuzzleMiniGameManager::Circles)
      .Field("ChangedRotate", &PicPuzzleMiniGameManager::ChangedRotate)
      .Field("onWin", &PicPuzzleMiniGameManager::onWin)
      .Field("forWinCirclesActive", &PicPuzzleMiniGameManager::forWinCirclesActive)
      .Operation("ChangeRotation", &PicPuzzleMiniGameManager::ChangeRotation)
      .Operation("CheckAll", &PicPuzzleMiniGameManager::CheckAll)
      .Operation("OffAllCollider", &PicPuzzleMiniGameManager::OffAllCollider)
      .Operation("OnAllCollider", &PicPuzzleMiniGameManager::OnAllCollider);
  // Offers no operation: the flip happens in its press handler.
  registry.Add<PicPuzzleMiniGameBtnChangeRotate>("PicPuzzleMiniGameBtnChangeRotate")
      .Base<AClickableBehaviour>()
      .Field("Manager", &PicPuzzleMiniGameBtnChangeRotate::Manager);
  using Ring = DoorCirclesMiniGameController;
  // The value picks the object and the two markers that Carry and Exchange work on.
  registry.Enum<Ring::CirclePos>("DoorCirclesMiniGameController.CirclePos",
                                 {{"Up", Ring::CirclePos::Up}, {"Middle", Ring::CirclePos::Middle}, {"Down", Ring::CirclePos::Down}});
  // The condition on posesCount refuses 0 and below, which would leave the ring without poses.
  // `pose` has no condition: with 4 poses a start value of 7 shows the starting rotation, and the
  // next press leads to pose 0.
  registry.Add<Ring>("DoorCirclesMiniGameController")
      .Field("manager", &Ring::manager)
      .Field("pose", &Ring::pose)
      .Field("posesCount", &Ring::posesCount, [](int v) { return v > 0; }, "a pose count above 0")
      .Field("circlePos", &Ring::circlePos)
      .Field("playSound", &Ring::playSound);
  using Door = DoorCirclesMiniGameManager;
  // All six marker fields need filling, with each shared marker entered twice, because Exchange
  // finds the places to change by comparing references. Carry and Exchange are not operations;
  // they belong to a ring's turn, before and after it.
  registry.Add<Door>("DoorCirclesMiniGameManager")
      .Field("childUpCircle1", &Door::childUpCircle1)
      .Field("childUpCircle2", &Door::childUpCircle2)
      .Field("childMiddleCircle1", &Door::childMiddleCircle1)
      .Field("childMiddleCircle2", &Door::childMiddleCircle2)
      .Field("childDownCircle1", &Door::childDownCircle1)
      .Field("childDownCircle2", &Door::childDownCircle2)
      .Field("circleUp", &Door::circleUp)
      .Field("circleMiddle", &Door::circleMiddle)
      .Field("cicleDown", &Door::cicleDown)
      .Field("tempCircle", &Door::tempCircle)
      .Field("BlockCollider", &Door::BlockCollider)
      .Field("onWin", &Door::onWin)
      .Field("onWinAfterSec", &Door::onWinAfterSec)
      .Field("secAfterWin", &Door::secAfterWin)
      .Operation("toTemp", &Door::toTemp)
      .Operation("CheckWin", &Door::CheckWin);
  // origRot, poses and collider are not listed, since Start fills them in. posesCount follows the
  // same rule as on the door ring.
  registry.Add<GlassesMiniGamePart>("GlassesMiniGamePart")
      .Base<AClickableBehaviour>()
      .Field("pose", &GlassesMiniGamePart::pose)
      .Field("posesCount", &GlassesMiniGamePart::posesCount, [](int v) { return v > 0; }, "a pose count above 0")
      .Field("delay", &GlassesMiniGamePart::delay)
      .Field("myCircle", &GlassesMiniGamePart::myCircle)
      .Field("blocker", &GlassesMiniGamePart::blocker);
  using Glasses = GlassesMiniGameManager;
  // The manager's Start adds this component to the tumbler object and sets both fields itself.
  registry.Add<Glasses::GlassesMiniGameTumbler>("GlassesMiniGameManager.GlassesMiniGameTumbler")
      .Field("Manager", &Glasses::GlassesMiniGameTumbler::Manager)
      .Field("enable", &Glasses::GlassesMiniGameTumbler::enable);
  // No method of these classes calls CheckOnWin or OnAllCollider, so their entries here are what
  // lets an event or script reach them by name after OnClick. colliderOnClick is left out because
  // Start assigns it.
  registry.Add<Glasses>("GlassesMiniGameManager")
      .Field("tumbler", &Glasses::tumbler)
      .Field("OnClick", &Glasses::OnClick)
      .Field("OnContinue", &Glasses::OnContinue)
      .Field("OnWin", &Glasses::OnWin)
      .Field("parts", &Glasses::parts)
      .Operation("OffAllCollider", &Glasses::OffAllCollider)
      .Operation("OnAllCollider", &Glasses::OnAllCollider)
      .Operation("CheckOnWin", &Glasses::CheckOnWin);
}
