// HintSystem: the app-wide registry of enabled hints (current = highest priority), the coin purse
// ("HintSystemCoins") and the record of hints paid for with coins, per scene, saved as the
// collection "HintSystemrewardedHints" when a hint is added to it, on pause, focus loss and the
// quest root's end. Made on first use, never destroyed while the app runs. Main thread.
// Shown by tests/hint_system_test.cpp.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/multicast.h"
#include "engine/core/ref.h"

class Hint;
class HintUi;

class HintSystem {
 public:
  static constexpr int DEFAULT_COINS_COUNT = 0;
  static constexpr std::string_view PREFIX_FOR_SERIALIZATION = "HintSystem";

  using HintIdPair = std::pair<std::string, std::string>;  // (hint id, scene name)

  // The instance, made (and its record loaded) by the first call.
  static HintSystem& inst();
  // The instance when one was made; never makes one.
  static HintSystem* instIfMade();
  // Forgets the instance (the engine's reset between runs and tests).
  static void ResetStatics();

  engine::Multicast<const std::string&, const std::string&> OnHintShown;  // (hint id, "True"/"False")
  engine::Multicast<int, int> OnCoinsChange;                              // (new count, change)

  std::vector<engine::Ref<Hint>> currHints;  // ascending by priority
  std::set<HintIdPair> rewardedHints;
  engine::Ref<Hint> currHint;

  int Coins() const;
  // Stores max(value, 0); raises OnCoinsChange when that differs from the stored count.
  void SetCoins(int value);

  void ConfirmShowned(Hint* hint);
  void ConfirmHiden(Hint* hint);
  // Sorts the registry by the hints' priorities as they are now.
  void UpdateHintsOrder();
  void SortCurrHintsByPriority();
  // A registered hint's priority changed: the next sort reads every priority again.
  void PriorityChanged() { ordered_ = false; }
  void SetHintToUi(Hint* hint);

  HintUi* ui() const { return _ui.get(); }
  // Stores the button and pushes the current hint to it.
  void SetUi(HintUi* value);

  // Pays the hint (else the current one) with coins and records it as paid in the active scene;
  // a hint already paid in this scene costs nothing again. False, changing nothing, when there
  // is no hint or too few coins. Does not give the hint.
  bool BuyHint(Hint* hint = nullptr);
  // Records (id, active scene), stores the record when that pair is new, raises OnHintShown.
  void AddHintIdToRewarded(const std::string& id);
  bool IsRewarded(const std::string& id) const;
  static HintIdPair WrapHintId(const std::string& id);
  void LoadRewardedHints();
  void SaveRewardedHints() const;
  void ClearRewarded();
  void PrintRewards() const;

  ~HintSystem();

 private:
  HintSystem();
  void TakeCurrentAndPush();
  bool PlaceLastInOrder();
  void OnApplicationPause(bool pause);
  void OnApplicationFocus(bool focus);
  void OnQuestDestroy(bool destroyed);

  engine::Ref<HintUi> _ui;
  // currHints was left sorted and alive by the priorities as they still are, but for its last hint.
  bool ordered_ = false;
};
