#include "minigames/register_minigames.h"

#include "engine/core/reflect/type_registry.h"
#include "minigames/colour_mixing/register_colour_mixing.h"
#include "minigames/eight_queens/register_eight_queens.h"
#include "minigames/hair_brushing/register_hair_brushing.h"
#include "minigames/roaches/register_roaches.h"
#include "minigames/saw_wood/register_saw_wood.h"
#include "minigames/secateurs/register_secateurs.h"
#include "minigames/trace_games/register_trace_games.h"

void RegisterMinigamesComponents(engine::TypeRegistry& registry) {
  RegisterColourMixing(registry);
  RegisterRoaches(registry);
  RegisterSawWood(registry);
  RegisterSecateurs(registry);
  RegisterEightQueens(registry);
  RegisterHairBrushing(registry);
  RegisterTraceGames(registry);
}
