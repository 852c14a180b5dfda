/*
 * Turns a roach once, runs it to a point on the z = 0 plane and hides it at the end, using one
 * coroutine started by MoveRoach.
 */
#include "minigames/roaches/roach_anim_move_to.h"

#include "engine/core/game_object.h"
#include "minigames/games_shared/puzzle_steps.h"

void RoachAnimMoveTo::MoveRoach() {
  const engine::Quaternion q = transform().rotation();
  transform().Rotate({q.x, q.y, RoachRotateZ}, engine::Space::Self);
  StartCoroutine(Run());
}

engine::Routine RoachAnimMoveTo::Run() {
  // Without a target the roach stays at its own x and y and only goes to z 0.
  const engine::Vector3 p = MovePos ? MovePos->position() : transform().position();
  const engine::Vector3 target{p.x, p.y, 0.f};
  while (!PuzzleSteps::Arrived(transform().position(), target)) {
    transform().SetPosition(PuzzleSteps::Step(transform().position(), target, SpeedRoach));
    co_await engine::NextFrame();
  }
  transform().SetPosition(target);
  gameObject().SetActive(false);
}
