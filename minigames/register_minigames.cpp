#include "minigames/register_minigames.h"

#include "engine/core/reflect/type_registry.h"
#include "minigames/clock_timer/register_clock_timer.h"
#include "minigames/keypads/register_keypads.h"
#include "minigames/lock_pick/register_lock_pick.h"
#include "minigames/recipe_puzzles/register_recipe_puzzles.h"
#include "minigames/safe_slot/register_safe_slot.h"
#include "minigames/tilt_maze/register_tilt_maze.h"

void RegisterMinigamesComponents(engine::TypeRegistry& registry) {
  RegisterClockTimer(registry);
  RegisterKeypads(registry);
  RegisterLockPick(registry);
  RegisterSafeSlot(registry);
  RegisterRecipePuzzles(registry);
  RegisterTiltMaze(registry);
}
