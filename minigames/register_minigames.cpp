/*
 * Passes one type registry through the registration function of each mini-game family, so a caller
 * needs a single call for the whole module. The work itself is done in the families: each function
 * receives the same registry by reference and adds its own component types to it. Nothing is kept
 * here between calls, and no result is returned or checked.
 */
#include "minigames/register_minigames.h"

#include "engine/core/reflect/type_registry.h"
#include "minigames/clock_timer/register_clock_timer.h"
#include "minigames/colour_mixing/register_colour_mixing.h"
#include "minigames/dial_lock/register_dial_lock.h"
#include "minigames/digit_roller_lock/register_digit_roller_lock.h"
#include "minigames/drag_swap/register_drag_swap.h"
#include "minigames/eight_queens/register_eight_queens.h"
#include "minigames/fishing_reel/register_fishing_reel.h"
#include "minigames/hair_brushing/register_hair_brushing.h"
#include "minigames/keypads/register_keypads.h"
#include "minigames/knobs_shared/register_knobs_shared.h"
#include "minigames/lock_pick/register_lock_pick.h"
#include "minigames/recipe_puzzles/register_recipe_puzzles.h"
#include "minigames/roaches/register_roaches.h"
#include "minigames/rotating_disks/register_rotating_disks.h"
#include "minigames/rotating_slots/register_rotating_slots.h"
#include "minigames/safe_slot/register_safe_slot.h"
#include "minigames/saw_wood/register_saw_wood.h"
#include "minigames/secateurs/register_secateurs.h"
#include "minigames/slider_locks/register_slider_locks.h"
#include "minigames/sliding_block/register_sliding_block.h"
#include "minigames/sliding_blocks/register_sliding_blocks.h"
#include "minigames/sliding_tiles/register_sliding_tiles.h"
#include "minigames/swipe_away/register_swipe_away.h"
#include "minigames/tilt_maze/register_tilt_maze.h"
#include "minigames/trace_games/register_trace_games.h"
#include "minigames/tv_tumblers/register_tv_tumblers.h"

// The registry has to outlive only this call as far as this function is concerned. A new family
// needs two entries: its header among the includes and its call in the group it belongs to. Each
// family is called once.
void RegisterMinigamesComponents(engine::TypeRegistry& registry) {
  // The knobs' shared kit; dials, rollers, disks, reel, sliders, sliding block.
  RegisterKnobsShared(registry);
  RegisterDialLock(registry);
  RegisterDigitRollerLock(registry);
  RegisterRotatingDisks(registry);
  RegisterFishingReel(registry);
  RegisterSliderLocks(registry);
  RegisterSlidingBlock(registry);
  // Television tumblers, clock and inputs, keypads, lock pick, safe, recipe puzzles, tilt maze.
  RegisterTvTumblers(registry);
  RegisterClockTimer(registry);
  RegisterKeypads(registry);
  RegisterLockPick(registry);
  RegisterSafeSlot(registry);
  RegisterRecipePuzzles(registry);
  RegisterTiltMaze(registry);
  // Sliding tiles and blocks, rotating slots, drag and swap, swipe-away.
  RegisterSlidingTiles(registry);
  RegisterSlidingBlocks(registry);
  RegisterRotatingSlots(registry);
  RegisterDragSwap(registry);
  RegisterSwipeAway(registry);
  // Colour mixing, roaches, saw and wood, secateurs, eight queens, hair, trace games.
  RegisterColourMixing(registry);
  // Adds the roach manager, the draggable roach, its feeler and the animation roach, each under
  // the name of its class.
  RegisterRoaches(registry);
  RegisterSawWood(registry);
  RegisterSecateurs(registry);
  RegisterEightQueens(registry);
  RegisterHairBrushing(registry);
  RegisterTraceGames(registry);
}
