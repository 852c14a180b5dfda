// HintVideoAskUi: the hint dialog below the persistent interface: alternative views (the first
// one active in the hierarchy is the active view), coin and price counters, and the time scale
// stopped while it is open for a freezing hint or for coins only (restored on closing). Every
// 0.5 s of real time an open hint dialog closes views other than GetCoins and SolveMinigameFree.
// Shown by tests/hint_video_ask_ui_test.cpp.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/multicast.h"
#include "engine/core/ref.h"
#include "engine/locale/localized_text.h"
#include "engine/ui/text.h"
#include "foundation/persist/persist_game_object.h"

class Hint;

class HintVideoAskUi final : public engine::Behaviour, public PersistGameObject::IOnPersistInitHandler {
 public:
  enum class ViewType { HintSome = 0, GetCoins = 1, BuyHint = 2, NotEnoughCoins = 3, SolveMinigameFree = 4 };

  struct View {
    ViewType viewType = ViewType::HintSome;
    engine::Ref<engine::GameObject> gm;
  };

  static constexpr float kCheckPeriod = 0.5f;  // seconds of real time

  // The dialog in use, or none.
  static HintVideoAskUi* inst() { return instance.get(); }
  static void ResetStatics() { instance.Reset(); }

  std::vector<View> textViewsList;
  std::vector<engine::Ref<engine::Text>> coinsCounters;
  std::vector<engine::Ref<engine::Text>> priceCounters;
  std::string coinsParamNameLPM = "COUNT";  // parameter of the localized counters
  std::vector<engine::Ref<engine::LocalizedText>> coinsCountersLPM;
  std::vector<engine::Ref<engine::LocalizedText>> priceCountersLPM;
  bool ShowOnlyShop = false;  // opened for coins only
  bool isShowned = false;
  std::optional<float> timeScaleBeforeShow;  // while open
  float lastCheck = 0;                        // real seconds since start-up

  void Show();
  void ShowShop();
  void SelectView(Hint* hint);
  void SelectView(ViewType viewType);
  void ShowImplementation();
  void Hide();
  void UpdateCounters();
  void OnPressCancel();
  void OnPressBuyHint();
  void OnPressGetCoins();
  void OnPressSkipMiniGame();
  void OnVideoSucces();
  void AddCoins(int count);

  // The first view whose object is active in the hierarchy; none when no view is.
  const View* ActiveView() const;

  void OnPersistInit(PersistGameObject& persist) override;

  // Leaves the purse's event also when it dies unawoken (closed at registration, never opened).
  ~HintVideoAskUi() override;

 protected:
  void Update() override;

 private:
  static bool InTutor();

  engine::Multicast<int, int>::Token coinsToken_ = 0;
  static inline engine::Ref<HintVideoAskUi> instance;
};
