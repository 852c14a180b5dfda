#include "minigames/register_minigames.h"

#include "engine/core/reflect/type_registry.h"
#include "minigames/dial_lock/register_dial_lock.h"
#include "minigames/digit_roller_lock/register_digit_roller_lock.h"
#include "minigames/fishing_reel/register_fishing_reel.h"
#include "minigames/rotating_disks/register_rotating_disks.h"
#include "minigames/sliding_block/register_sliding_block.h"
#include "minigames/slider_locks/register_slider_locks.h"

void RegisterMinigamesComponents(engine::TypeRegistry& registry) {
  // Dials, rollers, disks, reel, sliders, sliding block.
  RegisterDialLock(registry);
  RegisterDigitRollerLock(registry);
  RegisterRotatingDisks(registry);
  RegisterFishingReel(registry);
  RegisterSliderLocks(registry);
  RegisterSlidingBlock(registry);
}
