/*
 * Turns a vessel's poured codes into a mix colour and a right-or-wrong mark, and declares the win
 * when all vessels carry the mark. Vessels call Check() at each pour, but the win is judged only
 * in CheckAllHoles(), which ResetGame() runs before emptying them.
 */
#include "minigames/colour_mixing/colors_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "minigames/colour_mixing/hole_liquid.h"
#include "minigames/colour_mixing/mix_table.h"

void ColorsManager::Check(HoleLiquid& hole) {
  // Sorting makes the pouring order irrelevant: 2, 0, 1 and 1, 2, 0 both contribute "012" to the
  // key.
  std::sort(hole.colors.begin(), hole.colors.end());
  std::string key;
  for (int code : hole.colors) key += std::to_string(code);
  engine::Debug::Log(key);
  const MixEntry mix = LookUpMix(key);
  if (mix.palette < static_cast<int>(colors.size()))
    hole.newColor = colors[static_cast<std::size_t>(mix.palette)];
  else
    engine::Debug::LogError("ColorsManager: no palette colour " + std::to_string(mix.palette) + " in " +
                                gameObject().path(),
                            this);
  // The mixture counts only in the vessel it belongs to. This only sets the mark, so the caller
  // must clear it beforehand.
  if (mix.rightVessel >= 0 && mix.rightVessel < static_cast<int>(holes.size()) &&
      holes[static_cast<std::size_t>(mix.rightVessel)].get() == &hole)
    hole.trueColor = true;
}

void ColorsManager::CheckAllHoles() {
  const auto right = std::count_if(holes.begin(), holes.end(), [](const engine::Ref<HoleLiquid>& hole) {
    return hole && hole->trueColor;
  });
  // A missing vessel counts in the size but never as right, so it prevents a win.
  if (static_cast<std::size_t>(right) == holes.size()) onWin();
}

void ColorsManager::onWin() {
  if (Blocker) Blocker->SetActive(true);
  StartCoroutine(Timer());
}

engine::Routine ColorsManager::Timer() {
  co_await engine::WaitForSeconds(2.f);
  EventWin.Invoke();
}

void ColorsManager::ResetGame() {
  // Must come first, because ResetMe() clears the marks being counted.
  CheckAllHoles();
  for (const engine::Ref<HoleLiquid>& hole : holes)
    if (hole) hole->ResetMe();
}

void ColorsManager::SmokeAll() {
  for (const engine::Ref<HoleLiquid>& hole : holes)
    if (hole) hole->SmokeMe();
}

void ColorsManager::SaveAll() {
  for (const engine::Ref<HoleLiquid>& hole : holes)
    if (hole) hole->Save();
}

void ColorsManager::OnPointerDown(engine::PointerEventData&) {
  if (animation) animation->Play();
}
