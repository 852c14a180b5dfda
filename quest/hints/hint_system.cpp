/*
 * Keeps the enabled hints sorted so that the last one is current, and pushes that one to the
 * button after each change. Registering, hiding and UpdateHintsOrder go through
 * TakeCurrentAndPush, which sorts, picks and pushes in that order; ordered_ tells the sort whether
 * its earlier result still holds. Beside the registry sit the coins and the record of paid hints,
 * which BuyHint joins: it checks the record, then the balance, then updates both.
 */
#include "quest/hints/hint_system.h"

#include <algorithm>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "foundation/progress/utils.h"
#include "foundation/utils/plon_utils.h"
#include "quest/hints/hint.h"
#include "quest/hints/hint_ui.h"
#include "quest/root/simple_quest.h"

namespace {

constexpr std::string_view kCoinsName = "Coins";
constexpr std::string_view kRewardedName = "rewardedHints";

std::unique_ptr<HintSystem>& instance() {
  static std::unique_ptr<HintSystem> made;
  return made;
}

}  // namespace

HintSystem& HintSystem::inst() {
  std::unique_ptr<HintSystem>& made = instance();
  if (!made) {
    // The constructor is private, so std::make_unique could not reach it.
    made.reset(new HintSystem());
    made->LoadRewardedHints();
  }
  return *made;
}

HintSystem* HintSystem::instIfMade() { return instance().get(); }

void HintSystem::ResetStatics() { instance().reset(); }

HintSystem::HintSystem() {
  SimpleQuest::onApplicationPause.Add(this, &HintSystem::OnApplicationPause);
  SimpleQuest::onApplicationFocus.Add(this, &HintSystem::OnApplicationFocus);
  SimpleQuest::onDestroy.Add(this, &HintSystem::OnQuestDestroy);
}

HintSystem::~HintSystem() {
  SimpleQuest::onApplicationPause.RemoveAllOf(this);
  SimpleQuest::onApplicationFocus.RemoveAllOf(this);
  SimpleQuest::onDestroy.RemoveAllOf(this);
}

int HintSystem::Coins() const {
  return Custom::Utils::GetProgress(kCoinsName, PREFIX_FOR_SERIALIZATION, DEFAULT_COINS_COUNT);
}

// With 5 coins stored, SetCoins(-2) stores 0 and raises (0, -5); repeating it finds no difference
// and raises nothing. The count is stored before the event, so listeners can read it through
// Coins().
void HintSystem::SetCoins(int value) {
  const int count = std::max(value, 0);
  const int old = Coins();
  if (count == old) return;
  Custom::Utils::SetProgress(kCoinsName, PREFIX_FOR_SERIALIZATION, count);
  OnCoinsChange.Invoke(count, count - old);
}

// Erasing first keeps a single entry per hint. Appending puts it last, the place PlaceLastInOrder
// works on, and among equal priorities the newest hint ends up last and so becomes current.
void HintSystem::ConfirmShowned(Hint* hint) {
  std::erase_if(currHints, [hint](const engine::Ref<Hint>& h) { return h.address() == hint; });
  currHints.emplace_back(hint);
  TakeCurrentAndPush();
}

// A hint reported twice, by OnDisable and then OnDestroy, is simply not found the second time.
void HintSystem::ConfirmHiden(Hint* hint) {
  std::erase_if(currHints, [hint](const engine::Ref<Hint>& h) { return h.address() == hint; });
  TakeCurrentAndPush();
}

void HintSystem::UpdateHintsOrder() {
  ordered_ = false;
  TakeCurrentAndPush();
}

void HintSystem::TakeCurrentAndPush() {
  SortCurrHintsByPriority();
  currHint = currHints.empty() ? engine::Ref<Hint>() : currHints.back();
  SetHintToUi(currHint.get());
}

// A scene's load and teardown register and hide every hint one by one: a hint hidden leaves the
// rest in order and one appended goes where a stable sort puts it, so while no priority changed
// only the last hint is placed. Else dead hints go and every priority is read again.
void HintSystem::SortCurrHintsByPriority() {
  if (ordered_ && PlaceLastInOrder()) return;
  std::erase_if(currHints, [](const engine::Ref<Hint>& h) { return !h; });
  const auto lower = [](const engine::Ref<Hint>& a, const engine::Ref<Hint>& b) { return a->priority < b->priority; };
  const auto out = std::is_sorted_until(currHints.begin(), currHints.end(), lower);
  if (out != currHints.end()) {
    // When just the last hint is out of place, one move is enough: priorities 1, 4, 6, 4 stop at
    // index 3, upper_bound gives index 2, and the rotation yields 1, 4, 4, 6.
    if (out + 1 == currHints.end())
      std::rotate(std::upper_bound(currHints.begin(), out, *out, lower), out, currHints.end());
    else
      std::stable_sort(currHints.begin(), currHints.end(), lower);
  }
  ordered_ = true;
}

// Moves the last hint after the last one of its priority or below, by a binary search over the
// sorted rest; false, changing nothing, when a hint it meets is dead.
bool HintSystem::PlaceLastInOrder() {
  if (currHints.empty()) return true;
  const Hint* last = currHints.back().get();
  if (!last) return false;
  auto first = currHints.begin();
  auto count = currHints.end() - 1 - first;
  // For 1, 3, 3, 5 and a last hint of 3, count starts at 4: index 2 holds 3, so first becomes 3
  // and count 1; index 3 holds 5, so count becomes 0. The hint lands at index 3, after its equals.
  while (count > 0) {
    const auto half = count / 2;
    const Hint* probe = first[half].get();
    if (!probe) return false;
    if (probe->priority <= last->priority) {
      first += half + 1;
      count -= half + 1;
    } else {
      count = half;
    }
  }
  std::rotate(first, currHints.end() - 1, currHints.end());
  return true;
}

void HintSystem::SetHintToUi(Hint* hint) {
  if (HintUi* button = _ui.get()) button->SetHint(hint);
}

void HintSystem::SetUi(HintUi* value) {
  _ui = value;
  SetHintToUi(currHint.get());
}

bool HintSystem::BuyHint(Hint* hint) {
  if (!hint) hint = currHint.get();
  if (!hint) return false;
  if (IsRewarded(hint->id)) return true;
  if (Coins() < hint->price) return false;
  // OnCoinsChange is raised in here, before the hint is recorded, so its listeners do not yet see
  // the hint as paid. A price of 3 with 5 coins leaves 2.
  SetCoins(Coins() - hint->price);
  engine::Debug::Log("AddHintIdToRewarded(currHint.id); " + hint->id);
  AddHintIdToRewarded(hint->id);
  return true;
}

// OnHintShown is raised even when the pair was already recorded; only the saving depends on a new
// pair.
void HintSystem::AddHintIdToRewarded(const std::string& id) {
  // Stored at once: a paid hint lost with a killed app would be paid again.
  if (rewardedHints.insert(WrapHintId(id)).second) SaveRewardedHints();
  OnHintShown.Invoke(id, "True");
}

bool HintSystem::IsRewarded(const std::string& id) const { return rewardedHints.contains(WrapHintId(id)); }

HintSystem::HintIdPair HintSystem::WrapHintId(const std::string& id) {
  return {id, engine::SceneManager::GetActiveScene().name()};
}

void HintSystem::LoadRewardedHints() {
  // A stored "door$Attic" becomes (door, Attic). Text with no '$' or more than one becomes the
  // pair (NULL, NULL).
  PlonUtils::LoadCollection(rewardedHints, kRewardedName, PREFIX_FOR_SERIALIZATION, [](const std::string& text) {
    const std::size_t split = text.find('$');
    if (split == std::string::npos || text.find('$', split + 1) != std::string::npos)
      return HintIdPair{"NULL", "NULL"};
    return HintIdPair{text.substr(0, split), text.substr(split + 1)};
  });
}

void HintSystem::SaveRewardedHints() const {
  PlonUtils::SaveCollection(rewardedHints, kRewardedName, PREFIX_FOR_SERIALIZATION,
                            [](const HintIdPair& pair) { return pair.first + "$" + pair.second; });
}

void HintSystem::ClearRewarded() {
  const std::string scene = engine::SceneManager::GetActiveScene().name();
  // The loop runs over a copy, so a listener that changes rewardedHints cannot invalidate it. The
  // record is cleared after the events, so IsRewarded still answers true during them.
  const std::set<HintIdPair> record = rewardedHints;
  for (const HintIdPair& pair : record)
    if (pair.second == scene) OnHintShown.Invoke(pair.first, "False");
  rewardedHints.clear();
  PlonUtils::DeleteCollection(kRewardedName, PREFIX_FOR_SERIALIZATION);
}

void HintSystem::PrintRewards() const {
  engine::Debug::Log("PrintRewards");
  for (const HintIdPair& pair : rewardedHints) engine::Debug::Log("(" + pair.first + ", " + pair.second + ")");
}

void HintSystem::OnApplicationPause(bool pause) {
  if (pause) SaveRewardedHints();
}

void HintSystem::OnApplicationFocus(bool focus) {
  if (!focus) SaveRewardedHints();
}

void HintSystem::OnQuestDestroy(bool destroyed) {
  if (destroyed) SaveRewardedHints();
}
