/*
 * Presses are only counted in curLenght; the code itself is rebuilt by Check from the sprite
 * colours, so pressing order plays no part. Check is reached from AddNumb at the last press or
 * from the enter key, and leads either to Timer or through ResetText to onBad.
 */
#include "minigames/keypads/button_password_activate.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "minigames/keypads/detail/key_panel.h"
#include "services/sound/sound_manager.h"

using keypads::detail::KeyIsWhite;
using keypads::detail::SetKeyColor;
using keypads::detail::SetKeyCollider;

void ButtonPasswordActivate::Number::OnPointerDown(engine::PointerEventData&) {
  if (!manager) return;
  // Must come before AddNumb, which may judge within this same call: the key has to be lit to
  // count, and a miss has to be able to clear and free it.
  if (manager->changeColorWhenPress) {
    SetKeyCollider(&gameObject(), false);
    SetKeyColor(&gameObject(), engine::Color::white());
  }
  manager->AddNumb();
}

void ButtonPasswordActivate::EnterBtn::OnPointerDown(engine::PointerEventData&) {
  if (manager) manager->Check();
}

void ButtonPasswordActivate::Start() {
  if (btnEnter) btnEnter->AddComponent<EnterBtn>()->manager = this;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (!numbers[i]) continue;
    auto* key = numbers[i]->AddComponent<Number>();
    key->manager = this;
    key->myNumb = static_cast<int>(i);
  }
}

void ButtonPasswordActivate::AddNumb() {
  if (soundPlay) SoundManager::Instance()->Play(soundPlay);
  ++curLenght;
  if (curLenght == maxLenght) Check();
}

void ButtonPasswordActivate::Check() {
  OffAllCollider();
  curText.clear();
  // Keys 3 and 1 lit give "13", whichever was pressed first.
  for (std::size_t i = 0; i < numbers.size(); ++i)
    if (KeyIsWhite(numbers[i])) curText += std::to_string(i);
  engine::Debug::Log(curText, this);
  if (curText == winText || curText == winText_2) {
    StartCoroutine(Timer());
    return;
  }
  // Done before onBad, so its listeners find the panel empty and enabled.
  ResetText();
  onBad.Invoke();
}

engine::Routine ButtonPasswordActivate::Timer() {
  co_await engine::WaitForSeconds(0.1f);
  onWin.Invoke();
}

void ButtonPasswordActivate::ResetText() {
  curLenght = 0;
  curText.clear();
  OnAllCollider();
}

void ButtonPasswordActivate::OffAllCollider() {
  for (const auto& key : numbers) SetKeyCollider(key, false);
}

void ButtonPasswordActivate::OnAllCollider() {
  for (const auto& key : numbers) {
    SetKeyCollider(key, true);
    if (changeColorWhenPress) SetKeyColor(key, engine::Color::clear());
  }
}
