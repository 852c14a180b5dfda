/*
 * A press travels from Number through AddNumb or AddCustom into Add, which extends the code, the
 * display and the count before Check looks at them. Judging leaves curText in place, so listeners
 * of onWin and onBad can still read it, and the keys stay off until ResetText is called.
 */
#include "minigames/keypads/code_lock.h"

#include "engine/core/game_object.h"
#include "minigames/keypads/detail/key_panel.h"
#include "services/sound/sound_manager.h"

using keypads::detail::SetKeyColor;
using keypads::detail::SetKeyCollider;

void CodeLock::Number::OnPointerDown(engine::PointerEventData&) {
  if (!manager) return;
  // Lit before the entry is judged, so that a reset on the judgement frees this key too.
  if (manager->changeColorWhenPress) {
    SetKeyColor(&gameObject(), engine::Color::white());
    SetKeyCollider(&gameObject(), false);
  }
  if (manager->customLetter)
    manager->AddCustom(gameObject().name());
  else
    manager->AddNumb(myNumb);
}

void CodeLock::Start() {
  // Drops any code loaded with the scene and brings the keys to their enabled, unlit state.
  ResetText();
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (!numbers[i]) continue;
    auto* key = numbers[i]->AddComponent<Number>();
    key->manager = this;
    key->myNumb = static_cast<int>(i);
  }
}

void CodeLock::AddNumb(int number) { Add(std::to_string(number)); }

void CodeLock::AddCustom(const std::string& letter) { Add(letter); }

void CodeLock::Add(const std::string& entry) {
  curText += entry;
  // Only the display gets the blank: entries 1 and 2 show as " 1 2" while curText holds "12".
  if (text) text->text = text->text + " " + entry;
  ++curLenght;
  Check();
}

void CodeLock::Check() {
  if (playSound) SoundManager::Instance()->Play(playSound);
  if (curLenght < maxLenght) return;
  // Comes before the events, so that a listener calling ResetText has the last word and the keys
  // end up enabled.
  OffAllCollider();
  if (curText == winText || curText == winText_2)
    onWin.Invoke();
  else
    onBad.Invoke();
}

void CodeLock::ResetText() {
  curText.clear();
  if (text) text->text.clear();
  curLenght = 0;
  OnAllCollider();
}

void CodeLock::OffAllCollider() {
  for (const auto& key : numbers) SetKeyCollider(key, false);
}

void CodeLock::OnAllCollider() {
  for (const auto& key : numbers) {
    SetKeyCollider(key, true);
    if (changeColorWhenPress) SetKeyColor(key, engine::Color::clear());
  }
}
