/*
 * Adds powder weights to a running total, reveals portions to match, and compares the total with a
 * target on request.
 */
#include "minigames/recipe_puzzles/scales_mini_game.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/locale/number_format.h"

void ScalesMiniGame::Add(std::vector<engine::Ref<engine::GameObject>>& portions, float weight) {
  // Reveals the first hidden portion; once all are visible the weight still grows.
  for (const auto& portion : portions)
    if (portion && !portion->activeSelf()) {
      portion->SetActive(true);
      break;
    }
  // Rounding removes float noise so the exact comparison in CheckOnWin can succeed: 0.1 plus 0.2
  // is stored as the float nearest 0.3.
  const double sum = static_cast<double>(curNumb) + static_cast<double>(weight);
  curNumb = static_cast<float>(std::nearbyint(sum * 100.0) / 100.0);
  if (text) text->text = engine::FormatNumber(curNumb);
}

void ScalesMiniGame::ClearNumb() {
  if (text) text->text = "00,00";
  curNumb = 0;
}

void ScalesMiniGame::ClearPowder() {
  for (const auto* list : {&yellow, &green})
    for (const auto& portion : *list)
      if (portion && portion->activeSelf()) portion->SetActive(false);
}

void ScalesMiniGame::CheckOnWin() {
  // A total below the target fires neither event.
  if (curNumb > forWinNumb) onFail.Invoke();
  if (curNumb == forWinNumb) onWin.Invoke();
}
