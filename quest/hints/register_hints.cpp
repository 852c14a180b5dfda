/*
 * Describes the hint components to the type registry by name: which members scene data can set and
 * which methods can be called as operations. Enums and plain structs get their own entries beside
 * the components that use them. The names are strings tied to members by hand, so renaming a
 * member in C++ leaves its registered name as it was, while changing a string breaks data that
 * uses the old one. The last step adds a hook that clears the static references.
 */
#include "quest/hints/register_hints.h"

#include "engine/core/reflect/type_registry.h"
#include "quest/hints/hint.h"
#include "quest/hints/hint_button.h"
#include "quest/hints/hint_system.h"
#include "quest/hints/hint_ui.h"
#include "quest/hints/hint_video_ask_ui.h"
#include "quest/hints/hints_priority_chain.h"
#include "quest/hints/solve_puzzle_button.h"

void RegisterHintsComponents(engine::TypeRegistry& registry) {
  // Each text is paired with its enumerator by hand, so a new ask type has no registered name
  // until it is added here.
  registry.Enum<AskType>("AskType", {{"HintSome", AskType::HintSome}, {"SolveMinigame", AskType::SolveMinigame}});
  // The price is the one field here with a condition: 0 passes, which makes a free hint possible,
  // and -1 does not. The text after the condition words what is accepted.
  registry.Add<Hint>("Hint")
      .Field("id", &Hint::id)
      .Field("priority", &Hint::priority)
      .Field("price", &Hint::price, [](int p) { return p >= 0; }, "a price of 0 or more")
      .Field("freezeTimeWhenAsk", &Hint::freezeTimeWhenAsk)
      .Field("askType", &Hint::askType)
      .Field("callForShow", &Hint::callForShow)
      .Operation("CallHint", &Hint::CallHint)
      .Operation("ChangePriority", &Hint::ChangePriority)
      .Operation("SetPriorityWithoutNotify", &Hint::SetPriorityWithoutNotify);

  // A group is a plain struct and not a component, so it has a Struct entry; the chain's
  // hintsGroups field is a vector of it. Nested types are named with a dot.
  registry.Struct<HintsPriorityChain::Group>("HintsPriorityChain.Group").Field("hints", &HintsPriorityChain::Group::hints);
  // The initialized flag is a field too. Initialize returns at once when it is already true,
  // without subscribing or setting priorities.
  registry.Add<HintsPriorityChain>("HintsPriorityChain")
      .Field("lowestPriority", &HintsPriorityChain::lowestPriority)
      .Field("priorityStep", &HintsPriorityChain::priorityStep)
      .Field("hintsGroups", &HintsPriorityChain::hintsGroups)
      .Field("initialized", &HintsPriorityChain::initialized)
      .Operation("Initialize", &HintsPriorityChain::Initialize)
      .Operation("UpdatePriorities", &HintsPriorityChain::UpdatePriorities)
      .Operation("OnHintCalled", &HintsPriorityChain::OnHintCalled)
      .Operation("Release", &HintsPriorityChain::Release);

  registry.Add<SolvePuzzleButton>("SolvePuzzleButton")
      .Field("hintToCall", &SolvePuzzleButton::hintToCall)
      .Field("priceText", &SolvePuzzleButton::priceText)
      .Operation("OnBtnClick", &SolvePuzzleButton::OnBtnClick);

  // The namespace becomes a dotted prefix of the registered name, and the base class is given
  // separately from what this class adds.
  registry.Add<GlobalScripts::HintButton>("GlobalScripts.HintButton")
      .Base<AClickableBehaviour>()
      .Field("hintGlobalNumber", &GlobalScripts::HintButton::hintGlobalNumber)
      .Operation("ShowHint", &GlobalScripts::HintButton::ShowHint);

  registry.Add<HintUi>("HintUi")
      .Operation("OnClick", &HintUi::OnClick)
      .Operation("ProcessHint", &HintUi::ProcessHint)
      .Operation("CallHint", &HintUi::CallHint)
      .Operation("UpdateActivity", &HintUi::UpdateActivity)
      .Operation("HideUi", &HintUi::HideUi)
      .Operation("ShowUi", &HintUi::ShowUi)
      .Operation("ReShowUi", &HintUi::ReShowUi)
      .Operation("PrintSome", &HintUi::PrintSome);

  using Dialog = HintVideoAskUi;
  registry.Enum<Dialog::ViewType>("HintVideoAskUi.ViewType", {{"HintSome", Dialog::ViewType::HintSome},
                                                              {"GetCoins", Dialog::ViewType::GetCoins},
                                                              {"BuyHint", Dialog::ViewType::BuyHint},
                                                              {"NotEnoughCoins", Dialog::ViewType::NotEnoughCoins},
                                                              {"SolveMinigameFree", Dialog::ViewType::SolveMinigameFree}});
  registry.Struct<Dialog::View>("HintVideoAskUi.View")
      .Field("viewType", &Dialog::View::viewType)
      .Field("gm", &Dialog::View::gm);
  // SelectView is overloaded, so the cast picks the version taking a Hint; the one taking a
  // ViewType has no operation. The open state, the stored time scale and the time of the last
  // check have no entries either, since they belong to a running dialog.
  registry.Add<Dialog>("HintVideoAskUi")
      .Field("textViewsList", &Dialog::textViewsList)
      .Field("coinsCounters", &Dialog::coinsCounters)
      .Field("priceCounters", &Dialog::priceCounters)
      .Field("coinsParamNameLPM", &Dialog::coinsParamNameLPM)
      .Field("coinsCountersLPM", &Dialog::coinsCountersLPM)
      .Field("priceCountersLPM", &Dialog::priceCountersLPM)
      .Operation("Show", &Dialog::Show)
      .Operation("ShowShop", &Dialog::ShowShop)
      .Operation("SelectView", static_cast<void (Dialog::*)(Hint*)>(&Dialog::SelectView))
      .Operation("ShowImplementation", &Dialog::ShowImplementation)
      .Operation("Hide", &Dialog::Hide)
      .Operation("UpdateCounters", &Dialog::UpdateCounters)
      .Operation("OnPressCancel", &Dialog::OnPressCancel)
      .Operation("OnPressBuyHint", &Dialog::OnPressBuyHint)
      .Operation("OnPressGetCoins", &Dialog::OnPressGetCoins)
      .Operation("OnPressSkipMiniGame", &Dialog::OnPressSkipMiniGame)
      .Operation("OnVideoSucces", &Dialog::OnVideoSucces)
      .Operation("AddCoins", &Dialog::AddCoins);

  // The dialog and the solve button are held in static references that outlive a single registry,
  // so a reset has to clear them explicitly.
  registry.AddResetHook([] {
    HintSystem::ResetStatics();
    HintVideoAskUi::ResetStatics();
    SolvePuzzleButton::ResetStatics();
  });
}
