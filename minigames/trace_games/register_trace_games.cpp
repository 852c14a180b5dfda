/*
 * Describes three components to the type registry by pairing each name with a member pointer. The
 * strings are the names the registry knows, so renaming a C++ member leaves them unchanged unless
 * the string is edited too.
 */
#include "minigames/trace_games/register_trace_games.h"

#include "engine/core/reflect/type_registry.h"
#include "minigames/trace_games/drag_line_point_to_point.h"
#include "minigames/trace_games/light_mini_game.h"
#include "minigames/trace_games/mop_mini_game_controller.h"

void RegisterTraceGames(engine::TypeRegistry& r) {
  using D = DragLinePointToPoint;
  // curPointer has no entry, as it only means something during a stroke.
  r.Add<D>("DragLinePointToPoint")
      .Base<AClickableBehaviour>()
      .Field("lineRenderer", &D::lineRenderer)
      .Field("Positions", &D::Positions)
      .Field("posToMoveMin", &D::posToMoveMin)
      .Field("posToMoveMax", &D::posToMoveMax)
      .Field("OnWin", &D::OnWin)
      .Field("connectSound", &D::connectSound);
  using M = MopMiniGameController;
  r.Add<M>("MopMiniGameController")
      .Base<AClickableBehaviour>()
      .Field("startPosition", &M::startPosition)
      .Field("mySprite", &M::mySprite)
      .Field("zoneLimit", &M::zoneLimit)
      .Field("animation", &M::animation)
      .Field("splats", &M::splats)
      .Field("MoveSound", &M::MoveSound)
      .Field("splatHp", &M::splatHp)
      .Field("onWin", &M::onWin);
  // LightMiniGame names no Base here, while the two above register under AClickableBehaviour.
  r.Add<LightMiniGame>("LightMiniGame")
      .Field("x", &LightMiniGame::x)
      .Field("y", &LightMiniGame::y)
      .Field("fittingBox", &LightMiniGame::fittingBox);
}
