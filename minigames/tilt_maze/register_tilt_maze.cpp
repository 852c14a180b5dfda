/*
 * Describes the four mini-game components and their nested receivers to the type registry, as
 * strings paired with member pointers. No component is created here; each chain only names a type,
 * its data fields and the methods offered as operations. The strings repeat the members' spelling
 * exactly, so renaming a member leaves its registered name unchanged until the string is edited
 * too.
 */
#include "minigames/tilt_maze/register_tilt_maze.h"

#include "engine/core/reflect/type_registry.h"
#include "minigames/tilt_maze/burner_mini_game.h"
#include "minigames/tilt_maze/canister_mini_game.h"
#include "minigames/tilt_maze/horse_mini_game_bounce_controller.h"
#include "minigames/tilt_maze/hose_mini_game_manager.h"

void RegisterTiltMaze(engine::TypeRegistry& registry) {
  using Ball = HorseMiniGameBounceController;
  // Setup values such as speed and coef are listed next to running state such as accelX, btnX,
  // curTime and started. StartTImer is the one operation; called directly it hides the back button
  // and counts from the present curTime, because the reset to origTimer and the started flag
  // belong to Pressed.
  registry.Add<Ball>("HorseMiniGameBounceController")
      .Field("enableAccel", &Ball::enableAccel)
      .Field("speed", &Ball::speed)
      .Field("coef", &Ball::coef)
      .Field("accelX", &Ball::accelX)
      .Field("accelY", &Ball::accelY)
      .Field("rb", &Ball::rb)
      .Field("move", &Ball::move)
      .Field("startPos", &Ball::startPos)
      .Field("buttons", &Ball::buttons)
      .Field("btnX", &Ball::btnX)
      .Field("btnY", &Ball::btnY)
      .Field("curTime", &Ball::curTime)
      .Field("origTimer", &Ball::origTimer)
      .Field("backBtn", &Ball::backBtn)
      .Field("timerCanvas", &Ball::timerCanvas)
      .Field("started", &Ball::started)
      .Field("onWin", &Ball::onWin)
      .Field("failSound", &Ball::failSound)
      .Field("parent", &Ball::parent)
      .Operation("StartTImer", &Ball::StartTImer);
  // Nested types carry their outer class in the name, joined by a dot.
  registry.Add<Ball::HorseBounceBtn>("HorseMiniGameBounceController.HorseBounceBtn")
      .Field("bounce", &Ball::HorseBounceBtn::bounce);

  using Pump = HoseMiniGameManager;
  // runnerReceiver_ and run_ are private, so this free function could not name them; Start and
  // StartGame maintain them.
  registry.Add<Pump>("HoseMiniGameManager")
      .Field("runner", &Pump::runner)
      .Field("upMax", &Pump::upMax)
      .Field("downMax", &Pump::downMax)
      .Field("movespeedRunner", &Pump::movespeedRunner)
      .Field("movedUp", &Pump::movedUp)
      .Field("handleCollider", &Pump::handleCollider)
      .Field("delay", &Pump::delay)
      .Field("speed", &Pump::speed)
      .Field("handle1", &Pump::handle1)
      .Field("handle2", &Pump::handle2)
      .Field("gameRunnig", &Pump::gameRunnig)
      .Field("gameEnd", &Pump::gameEnd)
      .Field("timeForWin", &Pump::timeForWin)
      .Field("handleMoveSound", &Pump::handleMoveSound)
      .Field("Blocker", &Pump::Blocker)
      .Field("onUpZone", &Pump::onUpZone)
      .Field("onDownZone", &Pump::onDownZone)
      .Field("onWin", &Pump::onWin)
      .Operation("StartGame", &Pump::StartGame)
      .Operation("OnClickHandle", &Pump::OnClickHandle);
  // The manager link is a field, although Start also sets it on the receivers it adds.
  registry.Add<Pump::HoseMiniGameHandleCollider>("HoseMiniGameManager.HoseMiniGameHandleCollider")
      .Field("manager", &Pump::HoseMiniGameHandleCollider::manager);
  registry.Add<Pump::HoseMiniGameHandleRunner>("HoseMiniGameManager.HoseMiniGameHandleRunner")
      .Field("manager", &Pump::HoseMiniGameHandleRunner::manager);

  // kFillSpeed is a static constant, not a member of each object, so it has no field here.
  // CheckOnFullGas can be called without a fill: it judges the present gasLevel and may fire
  // onWin.
  registry.Add<CanisterMiniGame>("CanisterMiniGame")
      .Field("positionsForGas", &CanisterMiniGame::positionsForGas)
      .Field("gasLevel", &CanisterMiniGame::gasLevel)
      .Field("gas", &CanisterMiniGame::gas)
      .Field("onWin", &CanisterMiniGame::onWin)
      .Field("backBtn", &CanisterMiniGame::backBtn)
      .Field("onClickCollider", &CanisterMiniGame::onClickCollider)
      .Operation("FillGas", &CanisterMiniGame::FillGas)
      .Operation("offColliders", &CanisterMiniGame::offColliders)
      .Operation("CheckOnFullGas", &CanisterMiniGame::CheckOnFullGas);

  // The strings "partcle" and "StartTImer" show the rule: the registered name follows the code's
  // spelling, not the dictionary's.
  registry.Add<BurnerMiniGame>("BurnerMiniGame")
      .Field("burner", &BurnerMiniGame::burner)
      .Field("burnerCollider", &BurnerMiniGame::burnerCollider)
      .Field("animation", &BurnerMiniGame::animation)
      .Field("partcle", &BurnerMiniGame::partcle)
      .Field("sound", &BurnerMiniGame::sound)
      .Operation("Play", &BurnerMiniGame::Play)
      .Operation("Stop", &BurnerMiniGame::Stop)
      .Operation("StopSound", &BurnerMiniGame::StopSound);
  registry.Add<BurnerMiniGame::Burner>("BurnerMiniGame.Burner")
      .Field("manager", &BurnerMiniGame::Burner::manager);
}
