/*
 * Runs the dialog that offers, sells or gives the current hint and shows the coin count. Opening
 * means SelectView, which picks the view to switch on, then ShowImplementation, which may stop
 * time; Hide closes the dialog and restores time. The active view object serves as the state:
 * Update and OnPressCancel ask ActiveView what is showing and act on that. Coin changes return
 * through OnCoinsChange to refresh the counters.
 */
#include "quest/hints/hint_video_ask_ui.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "quest/checkpoints/checkpoint_manager.h"
#include "quest/hints/hint.h"
#include "quest/hints/hint_system.h"
#include "quest/root/simple_quest.h"

namespace {

CheckpointManager* Checkpoints() {
  SimpleQuest* quest = SimpleQuest::Instance();
  return quest ? quest->Checkpoints() : nullptr;
}

}  // namespace

bool HintVideoAskUi::InTutor() {
  CheckpointManager* checkpoints = Checkpoints();
  return checkpoints && checkpoints->GetLocalSceneCheckPoint("InTutor");
}

void HintVideoAskUi::OnPersistInit(PersistGameObject&) {
  if (enabled()) instance = this;
  // The token keeps a second init from subscribing twice, and the captured Ref turns a call that
  // comes after the dialog is gone into a no-op.
  if (!coinsToken_) {
    coinsToken_ = HintSystem::inst().OnCoinsChange.Add([self = engine::Ref<HintVideoAskUi>(this)](int, int) {
      if (self) self->UpdateCounters();
    });
  }
  UpdateCounters();
  Hide();
}

HintVideoAskUi::~HintVideoAskUi() {
  if (HintSystem* system = HintSystem::instIfMade(); system && coinsToken_) system->OnCoinsChange.Remove(coinsToken_);
}

void HintVideoAskUi::Show() {
  ShowOnlyShop = false;
  SelectView(HintSystem::inst().currHint.get());
  ShowImplementation();
}

void HintVideoAskUi::ShowShop() {
  // Set before the ViewType overload of SelectView, which leaves the flag alone; the Hint overload
  // would reset it.
  ShowOnlyShop = true;
  SelectView(ViewType::GetCoins);
  ShowImplementation();
}

void HintVideoAskUi::SelectView(Hint* hint) {
  ShowOnlyShop = false;
  if (!hint)
    SelectView(ViewType::GetCoins);
  else if (hint->askType == AskType::SolveMinigame)
    SelectView(ViewType::SolveMinigameFree);
  else
    SelectView(hint->price != 0 ? ViewType::BuyHint : ViewType::HintSome);
}

void HintVideoAskUi::SelectView(ViewType viewType) {
  UpdateCounters();
  const bool provided = std::any_of(textViewsList.begin(), textViewsList.end(),
                                    [viewType](const View& v) { return v.viewType == viewType; });
  // If no view of this kind is listed, the present one stays on; otherwise the loop would switch
  // off every view.
  if (!provided) return;
  for (const View& view : textViewsList)
    if (view.gm) view.gm->SetActive(view.viewType == viewType);
}

void HintVideoAskUi::ShowImplementation() {
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  // Saved only by the first show. Showing again while time is stopped would otherwise save 0, and
  // Hide would leave the game frozen.
  if (!timeScaleBeforeShow) timeScaleBeforeShow = engine::Time::timeScale();
  Hint* hint = HintSystem::inst().currHint.get();
  if ((hint && hint->freezeTimeWhenAsk) || ShowOnlyShop) engine::Time::SetTimeScale(0);
  isShowned = true;
}

void HintVideoAskUi::Hide() {
  if (gameObject().activeSelf()) gameObject().SetActive(false);
  // Hide can run with nothing saved, as it does from OnPersistInit; the scale then becomes 1.
  engine::Time::SetTimeScale(timeScaleBeforeShow.value_or(1.f));
  timeScaleBeforeShow.reset();
  isShowned = false;
}

void HintVideoAskUi::UpdateCounters() {
  HintSystem& system = HintSystem::inst();
  auto fill = [this](const std::vector<engine::Ref<engine::Text>>& texts,
                     const std::vector<engine::Ref<engine::LocalizedText>>& localized, const std::string& value) {
    for (const engine::Ref<engine::Text>& text : texts)
      if (text) text->text = value;
    for (const engine::Ref<engine::LocalizedText>& holder : localized)
      if (holder) holder->SetParameterValue(coinsParamNameLPM, value);
  };
  fill(coinsCounters, coinsCountersLPM, std::to_string(system.Coins()));
  // With no current hint, the price texts keep their last value.
  if (Hint* hint = system.currHint.get()) fill(priceCounters, priceCountersLPM, std::to_string(hint->price));
}

const HintVideoAskUi::View* HintVideoAskUi::ActiveView() const {
  // A view counts only when its parents are active too, so one left on under a hidden object is
  // not reported.
  for (const View& view : textViewsList)
    if (view.gm && view.gm->activeInHierarchy()) return &view;
  return nullptr;
}

void HintVideoAskUi::Update() {
  // Real time keeps advancing while the dialog holds the time scale at 0.
  const float now = engine::Time::realtimeSinceStartup();
  if (now - lastCheck <= kCheckPeriod) return;
  lastCheck = now;
  Hint* hint = HintSystem::inst().currHint.get();
  if (!isShowned || ShowOnlyShop || !hint) return;
  const View* view = ActiveView();
  if (!view || view->viewType == ViewType::GetCoins || view->viewType == ViewType::SolveMinigameFree) return;
  // Read before Hide, which also brings back the saved time scale before the hint's own actions
  // run.
  const bool give = view->viewType == ViewType::HintSome;
  Hide();
  if (give) hint->CallHint();
}

void HintVideoAskUi::OnPressCancel() {
  Hint* hint = HintSystem::inst().currHint.get();
  const View* view = ActiveView();
  const bool onGetCoins = view && view->viewType == ViewType::GetCoins;
  // InTutor is true only when a checkpoint manager exists, so the pointer needs no check here. The
  // checkpoint limits the gift to one coin, and only for an empty purse.
  if (onGetCoins && InTutor()) {
    CheckpointManager* checkpoints = Checkpoints();
    if (HintSystem::inst().Coins() == 0 && !checkpoints->GetLocalSceneCheckPoint("TutorCoinGiven")) {
      AddCoins(1);
      checkpoints->SetLocalSceneCheckpoint("TutorCoinGiven", true);
    }
  }
  // Cancelling the coin view steps back to the hint's view, unless the dialog was opened as a
  // shop, in which case it closes.
  if (onGetCoins && hint && !ShowOnlyShop) {
    SelectView(hint);
    return;
  }
  if (view && view->viewType == ViewType::NotEnoughCoins) {
    SelectView(hint);
    return;
  }
  Hide();
}

void HintVideoAskUi::OnPressBuyHint() {
  Hint* hint = HintSystem::inst().currHint.get();
  engine::Debug::Log("OnPressBuyHint " + (hint ? hint->ToString() : std::string("None")), this);
  // Success means hint is not null: given null, BuyHint falls back on the same missing current
  // hint and returns false.
  if (!HintSystem::inst().BuyHint(hint)) {
    SelectView(ViewType::NotEnoughCoins);
    return;
  }
  hint->CallHint();
  Hide();
}

void HintVideoAskUi::OnPressGetCoins() { SelectView(ViewType::GetCoins); }

void HintVideoAskUi::OnPressSkipMiniGame() {
  Hide();
  if (Hint* hint = HintSystem::inst().currHint.get()) hint->CallHint();
}

void HintVideoAskUi::OnVideoSucces() {
  AddCoins(1);
  SelectView(ViewType::GetCoins);
  if (InTutor()) Hide();
}

void HintVideoAskUi::AddCoins(int count) {
  HintSystem& system = HintSystem::inst();
  system.SetCoins(system.Coins() + count);
  // SetCoins already refreshes the counters through the event once the dialog has subscribed; this
  // call covers the time before that.
  UpdateCounters();
}
