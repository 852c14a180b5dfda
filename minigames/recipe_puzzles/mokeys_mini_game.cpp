/*
 * Collects two tapped figures, exchanges them and compares the resulting code with winKey. The
 * manager's counter and two figure references carry the selection from one tap to the next: the
 * first tap fills firstMonkey, the second fills secondMonkey and calls Swipe. Swipe resets all
 * three and then runs the win check.
 */
#include "minigames/recipe_puzzles/mokeys_mini_game.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "services/sound/sound_manager.h"

void MokeysMiniGameMonkey::OnPointerDown(engine::PointerEventData&) {
  if (!Manager) return;
  if (Manager->counter < 1)
    Manager->firstMonkey = &gameObject();
  else
    Manager->secondMonkey = &gameObject();
  OnSelect();
  // The counter rises before Swipe runs because Swipe sets it back to 0; raising it afterwards
  // would make the next tap count as a second one.
  const int before = Manager->counter++;
  if (before >= 1) Manager->Swipe();
}

void MokeysMiniGameMonkey::ShowMark(bool on) {
  if (transform().childCount() > 0) transform().GetChild(0)->gameObject().SetActive(on);
}

void MokeysMiniGameMonkey::OnSelect() {
  Active = true;
  ShowMark(true);
}

void MokeysMiniGameMonkey::OffSelect() {
  Active = false;
  ShowMark(false);
}

void MokeysMiniGameManager::Swipe() {
  if (firstMonkey && secondMonkey) {
    engine::Transform& first = firstMonkey->transform();
    engine::Transform& second = secondMonkey->transform();
    // Kept as a copy, since the next line overwrites the first figure's position.
    const engine::Vector3 former = first.position();
    first.SetPosition(second.position());
    second.SetPosition({former.x, former.y, 0.f});
    auto* a = firstMonkey->GetComponent<MokeysMiniGameMonkey>();
    auto* b = secondMonkey->GetComponent<MokeysMiniGameMonkey>();
    if (a && b) {
      if (withChildrens && a->childrenMonkey && b->childrenMonkey) {
        engine::Transform& ca = a->childrenMonkey->transform();
        engine::Transform& cb = b->childrenMonkey->transform();
        const engine::Vector3 pa = ca.position();
        const engine::Vector3 pb = cb.position();
        // The attached objects exchange x but keep their own y.
        ca.SetPosition({pb.x, pa.y, 0.f});
        cb.SetPosition({pa.x, pb.y, 0.f});
      }
      // Keys follow the places while the list order stays fixed: keys 3 and 8 read "38" before the
      // exchange and "83" after.
      std::swap(a->myKey, b->myKey);
    }
    if (a) a->OffSelect();
    if (b) b->OffSelect();
  }
  counter = 0;
  firstMonkey = nullptr;
  secondMonkey = nullptr;
  if (soundPlay) SoundManager::Instance()->Play(soundPlay);
  CheckOnWin();
}

void MokeysMiniGameManager::CheckOnWin() {
  // Rebuilt from nothing at every check; null entries add no digit.
  curKey.clear();
  for (const auto& monkey : monkeys)
    if (monkey) curKey += std::to_string(monkey->myKey);
  engine::Debug::Log(curKey, this);
  if (curKey == winKey) OnWin.Invoke();
}
