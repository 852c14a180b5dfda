#include "minigames/register_minigames.h"

#include "engine/core/reflect/type_registry.h"
#include "minigames/drag_swap/register_drag_swap.h"
#include "minigames/rotating_slots/register_rotating_slots.h"
#include "minigames/sliding_blocks/register_sliding_blocks.h"
#include "minigames/sliding_tiles/register_sliding_tiles.h"
#include "minigames/swipe_away/register_swipe_away.h"

void RegisterMinigamesComponents(engine::TypeRegistry& registry) {
  RegisterSlidingTiles(registry);
  RegisterSlidingBlocks(registry);
  RegisterRotatingSlots(registry);
  RegisterDragSwap(registry);
  RegisterSwipeAway(registry);
}
