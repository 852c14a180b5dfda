/*
 * Tracks a brew as a string of letters and compares it with fixed recipes to decide which clip
 * plays and which objects show. A tap goes through himLabItem to PlayClip, and marks in the
 * playing clip call back into the steps and checks, which share curKey. Steps extend curKey,
 * checks read it, and Clear empties it. Appending a letter does not refresh the hint by itself;
 * that waits for a call to CheckHintStatus.
 */
#include "minigames/recipe_puzzles/him_lab_game.h"

#include <initializer_list>
#include <string_view>

#include "engine/core/game_object.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

bool IsOneOf(const std::string& key, std::initializer_list<std::string_view> keys) {
  for (std::string_view k : keys)
    if (key == k) return true;
  return false;
}

}  // namespace

void himLabItem::OnPointerDown(engine::PointerEventData&) {
  if (manager) manager->PlayClip(clip);
}

void himLabGame::Initialize() {
  CheckHintStatus();
  // Items need this back reference, because a tap on an item without a manager does nothing. An
  // item added later needs another Initialize call.
  for (const auto& item : items)
    if (item) item->SetManager(this);
}

void himLabGame::PlayClip(const std::shared_ptr<engine::AnimationClip>& clip) {
  if (!animation || !clip) return;
  animation->clip = clip;
  animation->Play();
}

void himLabGame::RedInBottle() {
  Show(red, true);
  Append("R");
}

void himLabGame::BlueInBottle() {
  Show(blue, true);
  Append("B");
}

void himLabGame::MakeGreen() {
  Show(green, true);
  // Green shares the letter of blue: from "RS" the recipe becomes "RSB".
  Append("B");
}

void himLabGame::Seethe() {
  // Heating an empty bottle leaves no trace, while "RSB" becomes "RSBS".
  if (!curKey.empty()) Append("S");
  CheckHintStatus();
}

void himLabGame::CheckGreenBlue() {
  if (curKey == "RS")
    PlayClip(makeGreen);
  else if (!curKey.empty())
    PlayClip(blueFail);
}

void himLabGame::CheckGreenRed() {
  if (!curKey.empty()) PlayClip(redFail);
}

void himLabGame::CheckBurn() {
  if (!IsOneOf(curKey, {"", "R", "RSB", kBrewed})) PlayClip(burnFail);
}

void himLabGame::CheckMixture() {
  if (!IsOneOf(curKey, {"", "M", "RSBS"})) PlayClip(mixtureFail);
}

void himLabGame::Mixtured() {
  if (curKey == "M") return;
  Append("M");
  Show(powderInBottle, true);
  Show(bottleSwiper, true);
}

// A letter is added per call with a non-null heap, even if that heap is already hidden, so two
// sweeps of one side also give "WW".
void himLabGame::Swept(const engine::Ref<engine::GameObject>& heap) {
  if (heap) {
    heap->SetActive(false);
    Append("W");
  }
  if (curKey == kBrewed) Show(bottleSwiper, false);
}

void himLabGame::SwipedLeft() { Swept(powderLeft); }

void himLabGame::SwipedRight() { Swept(powderRight); }

void himLabGame::Clear() {
  // The two powder heaps are not shown again here.
  for (const auto* o : {&bottleSwiper, &blue, &red, &green, &powderInBottle}) Show(*o, false);
  curKey.clear();
  CheckHintStatus();
}

void himLabGame::CheckOnLiquidInBottle() {
  // A bottle holding just powder ("M") has no liquid to bubble.
  const bool liquid = !curKey.empty() && curKey != "M";
  Show(bubbles, liquid);
  Show(bubbles2, liquid);
}

void himLabGame::FoliageCheck() {
  // A finished brew leaves the running clip alone so it can reach its FoliageEnd mark; otherwise
  // foliageBack replaces it before that mark.
  if (Done()) return;
  CheckHintStatus();
  if (animation) animation->Stop();
  PlayClip(foliageBack);
}

void himLabGame::FoliageEnd() { OnWin.Invoke(); }

void himLabGame::SwipeBottle() {
  // The flag flips before the choice, so the first call plays swipeLeft.
  swiped = !swiped;
  PlayClip(swiped ? swipeLeft : swipeRight);
}

void himLabGame::CheckHintStatus() { Show(Hint, Done()); }
