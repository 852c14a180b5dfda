#include "quest/register_quest.h"

#include "engine/core/reflect/type_registry.h"
#include "foundation/blocks/item_react_sound.h"
#include "foundation/shortcuts/scene_shortcuts.h"
#include "quest/activators/input_catcher.h"
#include "quest/activators/sqm_activator_anim.h"
#include "quest/activators/sqm_activator_gm.h"
#include "quest/activators/sqm_mono_behaviour.h"
#include "quest/checkpoints/abstract_checkpoint_change_object.h"
#include "quest/checkpoints/abstract_checkpoint_react_object.h"
#include "quest/checkpoints/check_state_pair.h"
#include "quest/checkpoints/check_states_container.h"
#include "quest/checkpoints/checkpoint_manager.h"
#include "quest/collectables/register_collectables.h"
#include "quest/daily_reward/register_daily_reward.h"
#include "quest/dialogs/dialog_items_manager.h"
#include "quest/dialogs/dialog_manager.h"
#include "quest/dialogs/dialog_phrase.h"
#include "quest/dialogs/global_say_phrase.h"
#include "quest/dialogs/ui_dialog.h"
#include "quest/dialogs/ui_dialog_items.h"
#include "quest/hints/register_hints.h"
#include "quest/inventory/inventory_manager.h"
#include "quest/inventory/register_inventory.h"
#include "quest/menu/register_menu.h"
#include "quest/root/simple_quest.h"
#include "quest/scenes/fade_screen.h"
#include "quest/scenes/saved_scene.h"
#include "quest/scenes/scene_load_by_name.h"
#include "quest/scenes/scene_loader.h"
#include "quest/screen/register_screen.h"
#include "quest/time/register_time.h"
#include "quest/triggers/a_clickable_behaviour.h"
#include "quest/triggers/a_item_reactable_behaviour.h"
#include "quest/triggers/checkpoint_triggers.h"
#include "quest/triggers/click_triggers.h"
#include "quest/triggers/phrase_triggers.h"
#include "quest/tutorial/register_tutorial.h"
#include "quest/ui_toggles/register_ui_toggles.h"

namespace {

void RegisterChangeAndReactObjects(engine::TypeRegistry& r) {
  r.AddAbstract<AbstractCheckpointChangeObject>("AbstractCheckpointChangeObject")
      .Field("key", &AbstractCheckpointChangeObject::key)
      .Field("value", &AbstractCheckpointChangeObject::value)
      .Operation("ChangeChekpoint", &AbstractCheckpointChangeObject::ChangeChekpoint);
  r.Add<GlobalCheckpointChangeObject>("GlobalCheckpointChangeObject").Base<AbstractCheckpointChangeObject>();
  r.Add<LocalSceneCheckpointChangeObject>("LocalSceneCheckpointChangeObject")
      .Base<AbstractCheckpointChangeObject>()
      .Field("ignoreAnimationComponent", &LocalSceneCheckpointChangeObject::ignoreAnimationComponent)
      .Field("soundsAfterAnimation", &LocalSceneCheckpointChangeObject::soundsAfterAnimation)
      .Operation("PlaySoundAfterAnimation", &LocalSceneCheckpointChangeObject::PlaySoundAfterAnimation);
  r.Add<SqmChangeState>("SqmChangeState")
      .Base<AbstractCheckpointChangeObject>()
      .Field("set", &SqmChangeState::set)
      .Field("sets", &SqmChangeState::sets);

  r.Enum<CheckpointReactType>(
      "CheckpointReactType",
      {{"EnableWhenTrueDisableWhenFalse", CheckpointReactType::EnableWhenTrueDisableWhenFalse},
       {"OnlyEnableWhenTrue", CheckpointReactType::OnlyEnableWhenTrue},
       {"OnlyDisableWhenFalse", CheckpointReactType::OnlyDisableWhenFalse},
       {"DisableWhenTrueEnableWhenFalse", CheckpointReactType::DisableWhenTrueEnableWhenFalse},
       {"OnlyDisableWhenTrue", CheckpointReactType::OnlyDisableWhenTrue},
       {"OnlyEnableWhenFalse", CheckpointReactType::OnlyEnableWhenFalse}});
  r.Enum<CheckpointCheckTime>("CheckpointCheckTime",
                              {{"OnInitialization", CheckpointCheckTime::OnInitialization},
                               {"OnCheckpointValueChanged", CheckpointCheckTime::OnCheckpointValueChanged},
                               {"Both", CheckpointCheckTime::Both}});
  r.Enum<GenRactionType>("GenRactionType", {{"CallWhenFalse", GenRactionType::CallWhenFalse},
                                            {"CallWhenTrue", GenRactionType::CallWhenTrue},
                                            {"CallWhenTrueOrFalse", GenRactionType::CallWhenTrueOrFalse}});
  r.AddAbstract<AbstractCheckpointReactObject>("AbstractCheckpointReactObject")
      .Field("key", &AbstractCheckpointReactObject::key)
      .Field("reaction", &AbstractCheckpointReactObject::reaction)
      .Field("whenCheck", &AbstractCheckpointReactObject::whenCheck)
      .Operation("Init", &AbstractCheckpointReactObject::Init)
      .Operation("Release", &AbstractCheckpointReactObject::Release);
  r.Add<GlobalCheckpointReactObject>("GlobalCheckpointReactObject").Base<AbstractCheckpointReactObject>();
  r.Add<LocalSceneCheckpointReactObject>("LocalSceneCheckpointReactObject").Base<AbstractCheckpointReactObject>();
  r.Add<LocalSceneCheckpointReactCustom>("LocalSceneCheckpointReactCustom")
      .Base<AbstractCheckpointReactObject>()
      .Field("genReaction", &LocalSceneCheckpointReactCustom::genReaction)
      .Field("genReactionCall", &LocalSceneCheckpointReactCustom::genReactionCall);
}

void RegisterDialogs(engine::TypeRegistry& r) {
  r.Enum<TypeDialog>("TypeDialog", {{"Char", TypeDialog::Char}, {"Hint", TypeDialog::Hint}, {"Tutor", TypeDialog::Tutor}});
  r.Add<DialogPhrase>("DialogPhrase")
      .Field("typeDialog", &DialogPhrase::typeDialog)
      .Field("localizedPhrase", &DialogPhrase::localizedPhrase)
      .Field("onlyOneTime", &DialogPhrase::onlyOneTime)
      .Field("ignoreShowCounter", &DialogPhrase::ignoreShowCounter)
      .Field("sayOnStart", &DialogPhrase::sayOnStart)
      .Field("sayOnEnable", &DialogPhrase::sayOnEnable)
      .Field("timeBetweenRepeat", &DialogPhrase::timeBetweenRepeat)
      .Field("duration", &DialogPhrase::duration)
      .Field("showCounter", &DialogPhrase::showCounter)
      .Field("blockCounter", &DialogPhrase::blockCounter)
      .Operation("Say", &DialogPhrase::Say)
      .Operation("HidePhrase", &DialogPhrase::HidePhrase);
  r.Add<OnStartSceneSayPhrase>("OnStartSceneSayPhrase").Field("showOnce", &OnStartSceneSayPhrase::showOnce);
  r.Add<GlobalScripts::GlobalSayPhrase>("GlobalScripts.GlobalSayPhrase")
      .Operation("SayPhrase", &GlobalScripts::GlobalSayPhrase::SayPhrase);
  r.Add<UIDialog>("UIDialog")
      .Field("message", &UIDialog::message)
      .Field("hideButton", &UIDialog::hideButton)
      .Field("showTime", &UIDialog::showTime)
      .Field("allowReplaceNewestMessage", &UIDialog::allowReplaceNewestMessage)
      .Field("allowCloseByClick", &UIDialog::allowCloseByClick)
      .Field("Icons", &UIDialog::Icons)
      .Operation("Initialize", static_cast<void (UIDialog::*)()>(&UIDialog::Initialize))
      .Operation("Hide", static_cast<void (UIDialog::*)()>(&UIDialog::Hide))
      .Operation("OnCLoseButton", &UIDialog::OnCLoseButton);
  r.Add<UIDialogItems>("UIDialogItems")
      .Field("message", &UIDialogItems::message)
      .Field("hideButton", &UIDialogItems::hideButton)
      .Field("showTime", &UIDialogItems::showTime)
      .Field("allowReplaceNewestMessage", &UIDialogItems::allowReplaceNewestMessage)
      .Field("allowCloseByClick", &UIDialogItems::allowCloseByClick)
      .Operation("Initialize", static_cast<void (UIDialogItems::*)()>(&UIDialogItems::Initialize))
      .Operation("Hide", static_cast<void (UIDialogItems::*)()>(&UIDialogItems::Hide))
      .Operation("OnCLoseButton", &UIDialogItems::OnCLoseButton);
  r.Add<DialogManager>("DialogManager")
      .Operation("Init", &DialogManager::Init)
      .Operation("Hide", &DialogManager::Hide);
  r.Add<DialogItemsManager>("DialogItemsManager")
      .Operation("Init", &DialogItemsManager::Init)
      .Operation("Hide", &DialogItemsManager::Hide);
}

void RegisterScenes(engine::TypeRegistry& r) {
  r.Add<SceneLoader>("SceneLoader").Operation("Init", &SceneLoader::Init);
  r.Add<SaveCurrScene>("SaveCurrScene").Operation("SaveThisAsCurrent", &SaveCurrScene::SaveThisAsCurrent);
  r.Add<SceneLoadByName>("SceneLoadByName")
      .Field("sceneName", &SceneLoadByName::sceneName)
      .Field("minimalDelay", &SceneLoadByName::minimalDelay)
      .Operation("Load", &SceneLoadByName::Load);
  r.Add<OnColliderClickLoadScene>("OnColliderClickLoadScene")
      .Base<AClickableBehaviour>()
      .Field("showInterstitial", &OnColliderClickLoadScene::showInterstitial)
      .Operation("ClickPress", &OnColliderClickLoadScene::ClickPress);
  r.Add<FadeScreen>("FadeScreen")
      .Field("fadeTime", &FadeScreen::fadeTime)
      .Operation("FadeIn", &FadeScreen::FadeIn)
      .Operation("FadeOut", &FadeScreen::FadeOut);
  r.Add<PauseMenuController>("PauseMenuController")
      .Field("menu", &PauseMenuController::menu)
      .Operation("OpenMenu", &PauseMenuController::OpenMenu)
      .Operation("CloseMenu", &PauseMenuController::CloseMenu)
      .Operation("ExitToMenu", &PauseMenuController::ExitToMenu);
}

void RegisterActivators(engine::TypeRegistry& r) {
  using Gm = SqmActivatorGm;
  using Anim = SqmActivatorAnim;
  r.Enum<SqmMonoBehaviour::CmpOpt>("SqmMonoBehaviour.CmpOpt", {{"IsEqual", SqmMonoBehaviour::CmpOpt::IsEqual},
                                                               {"IsNotEqual", SqmMonoBehaviour::CmpOpt::IsNotEqual}});
  r.Enum<Gm::OperationMode>("SqmActivatorGm.OperationMode", {{"OneLogicOperation", Gm::OperationMode::OneLogicOperation},
                                                             {"And", Gm::OperationMode::And},
                                                             {"Or", Gm::OperationMode::Or}});
  r.Enum<Gm::LogicMode>("SqmActivatorGm.LogicMode", {{"AsIs", Gm::LogicMode::AsIs},
                                                     {"InverseOperationResult", Gm::LogicMode::InverseOperationResult}});
  r.Enum<Gm::ActivationMode>(
      "SqmActivatorGm.ActivationMode",
      {{"EnableWhenTrue__DisableWhenFalse", Gm::ActivationMode::EnableWhenTrue__DisableWhenFalse},
       {"DisableWhenTrue__EnableWhenFalse", Gm::ActivationMode::DisableWhenTrue__EnableWhenFalse}});
  r.Enum<SqmActivator::RefreshType>("SqmActivator.RefreshType", {{"Defalut", SqmActivator::RefreshType::Defalut},
                                                                 {"Manual", SqmActivator::RefreshType::Manual}});
  r.Add<Gm>("SqmActivatorGm")
      .Base<SqmMonoBehaviour>()
      .Field("operation", &Gm::operation)
      .Field("logicPair", &Gm::logicPair)
      .Field("paramPairs", &Gm::paramPairs)
      .Field("logicMode", &Gm::logicMode)
      .Field("actionMode", &Gm::actionMode)
      .Operation("Init", &Gm::Init)
      .Operation("Release", &Gm::Release)
      .Operation("RefreshSelf", &Gm::RefreshSelf)
      .Operation("Test", &Gm::Test);
  r.Add<SqmActivator>("SqmActivator")
      .Base<Gm>()
      .Field("refreshType", &SqmActivator::refreshType)
      .Field("onlyIfActiveInHierarchy", &SqmActivator::onlyIfActiveInHierarchy)
      .Field("Activate", &SqmActivator::Activate)
      .Field("OnActivate", &SqmActivator::OnActivate)
      .Field("OnDeactivate", &SqmActivator::OnDeactivate)
      .Operation("Refresh", &SqmActivator::Refresh);

  r.Enum<Anim::OperationMode>("SqmActivatorAnim.OperationMode",
                              {{"And", Anim::OperationMode::And}, {"Or", Anim::OperationMode::Or}});
  r.Enum<Anim::LogicMode>("SqmActivatorAnim.LogicMode", {{"AsIs", Anim::LogicMode::AsIs},
                                                         {"InverseOperationResult", Anim::LogicMode::InverseOperationResult}});
  r.Enum<Anim::ActivationMode>(
      "SqmActivatorAnim.ActivationMode",
      {{"EnableWhenTrue__DisableWhenFalse", Anim::ActivationMode::EnableWhenTrue__DisableWhenFalse},
       {"DisableWhenTrue__EnableWhenFalse", Anim::ActivationMode::DisableWhenTrue__EnableWhenFalse}});
  r.Struct<Anim::AnimStateInfo>("SqmActivatorAnim.AnimStateInfo")
      .Field("stateVal", &Anim::AnimStateInfo::stateVal)
      .Field("operation", &Anim::AnimStateInfo::operation)
      .Field("paramPairs", &Anim::AnimStateInfo::paramPairs)
      .Field("logicMode", &Anim::AnimStateInfo::logicMode);
  r.Add<Anim>("SqmActivatorAnim")
      .Base<SqmMonoBehaviour>()
      .Field("anim", &Anim::anim)
      .Field("stateName", &Anim::stateName)
      .Field("states", &Anim::states)
      .Operation("Init", &Anim::Init)
      .Operation("Release", &Anim::Release)
      .Operation("RefreshSelf", &Anim::RefreshSelf);

  r.Add<InputCatcher>("InputCatcher");
  r.Add<SqmOnClick>("SqmOnClick");
  r.Add<SqmOnUseItem>("SqmOnUseItem");
}

void RegisterTriggers(engine::TypeRegistry& r) {
  r.Add<OnColliderClick>("OnColliderClick")
      .Base<AClickableBehaviour>()
      .Field("OnClick", &OnColliderClick::OnClick)
      .Operation("Invoke", &OnColliderClick::Invoke)
      .Operation("LogToConsole", &OnColliderClick::LogToConsole)
      .Operation("LogWarningToConsole", &OnColliderClick::LogWarningToConsole);
  r.Add<OnColliderClick_Real>("OnColliderClick_Real")
      .Base<AClickableBehaviour>()
      .Field("OnClick", &OnColliderClick_Real::OnClick)
      .Operation("Invoke", &OnColliderClick_Real::Invoke);
  r.Add<MoreTouchForEvenet>("MoreTouchForEvenet")
      .Base<AClickableBehaviour>()
      .Field("countTouchForEvent", &MoreTouchForEvenet::countTouchForEvent)
      .Field("countTouched", &MoreTouchForEvenet::countTouched)
      .Field("OnEndClickEvent", &MoreTouchForEvenet::OnEndClickEvent)
      .Field("OnOneClickEvent", &MoreTouchForEvenet::OnOneClickEvent)
      .Field("touchSound", &MoreTouchForEvenet::touchSound)
      .Field("downSound", &MoreTouchForEvenet::downSound);
  r.Add<DraggableCollider>("DraggableCollider").Base<AClickableBehaviour>();
  r.Add<OnColliderClickCheckpointChange>("OnColliderClickCheckpointChange")
      .Base<AClickableBehaviour>()
      .Field("showTextOnClick_key", &OnColliderClickCheckpointChange::showTextOnClick_key)
      .Field("showInterstitial", &OnColliderClickCheckpointChange::showInterstitial)
      .Operation("ChangeCheckpoint", &OnColliderClickCheckpointChange::ChangeCheckpoint)
      .Operation("SetFirstDialogPhrase", &OnColliderClickCheckpointChange::SetFirstDialogPhrase);
  r.Add<OnReactWithItemCheckpointChange>("OnReactWithItemCheckpointChange")
      .Base<AItemReactableBehaviour>()
      .Field("itemKey", &OnReactWithItemCheckpointChange::itemKey)
      .Field("dialogAfterUsage_key", &OnReactWithItemCheckpointChange::dialogAfterUsage_key)
      .Field("doorObject", &OnReactWithItemCheckpointChange::doorObject)
      .Operation("SetFirstDialogPhrase", &OnReactWithItemCheckpointChange::SetFirstDialogPhrase);
  r.Add<OnReactWithItemCallback>("OnReactWithItemCallback")
      .Base<AItemReactableBehaviour>()
      .Field("itemKey", &OnReactWithItemCallback::itemKey)
      .Field("onSucces", &OnReactWithItemCallback::onSucces)
      .Operation("Invoke", &OnReactWithItemCallback::Invoke);
  r.Add<OnColliderClickSayPhrase>("OnColliderClickSayPhrase")
      .Base<AClickableBehaviour>()
      .Field("dialogKey", &OnColliderClickSayPhrase::dialogKey)
      .Operation("SetFirstDialogPhrase", &OnColliderClickSayPhrase::SetFirstDialogPhrase);
  r.Add<OnReactWithItemSayPhrase>("OnReactWithItemSayPhrase")
      .Base<AItemReactableBehaviour>()
      .Field("itemKey", &OnReactWithItemSayPhrase::itemKey)
      .Field("dialogKey", &OnReactWithItemSayPhrase::dialogKey);
}

}  // namespace

void RegisterQuestComponents(engine::TypeRegistry& registry) {
  // The foundation's item-use sound hears the item trigger of its own object.
  ItemReactSource::SetSubscriber([](engine::GameObject& object, std::function<void()> onReact) {
    auto* trigger = object.GetComponent<OnReactWithItemCheckpointChange>();
    if (!trigger) return false;
    trigger->OnReact.Add(std::move(onReact));
    return true;
  });
  RegisterTimeComponents(registry);
  RegisterCollectablesComponents(registry);
  SceneShortcuts::SetLoader([](const std::string& sceneName, float minimalDelay) {
    // None while the app quits: the request is dropped.
    if (SimpleQuest* quest = SimpleQuest::Instance())
      if (SceneLoader* loader = quest->Scenes()) loader->LoadScene(sceneName, minimalDelay);
  });
  registry.Enum<ValType>("ValType", {{"LocalSceneCheckpointState", ValType::LocalSceneCheckpointState},
                                     {"LocalSceneCheckpoint", ValType::LocalSceneCheckpoint},
                                     {"GlobalCheckpoint", ValType::GlobalCheckpoint},
                                     {"InventoryItem", ValType::InventoryItem}});
  registry.Enum<EqMode>("EqMode", {{"isEq", EqMode::isEq}, {"isNot", EqMode::isNot}});
  registry.Struct<CheckStatePair>("CheckStatePair")
      .Field("stateKey", &CheckStatePair::stateKey)
      .Field("stateVal", &CheckStatePair::stateVal)
      .Field("valueType", &CheckStatePair::valueType);
  registry.Struct<CheckStateLogicPair>("CheckStateLogicPair")
      .Field<std::string>("stateKey", &CheckStateLogicPair::stateKey)
      .Field<std::string>("stateVal", &CheckStateLogicPair::stateVal)
      .Field<ValType>("valueType", &CheckStateLogicPair::valueType)
      .Field("eqMode", &CheckStateLogicPair::eqMode);
  registry.Struct<CheckStateInfo>("CheckStateInfo")
      .Field("name", &CheckStateInfo::name)
      .Field("defValue", &CheckStateInfo::defValue)
      .Field("posibleValues", &CheckStateInfo::posibleValues);

  registry.AddAbstract<SqmMonoBehaviour>("SqmMonoBehaviour");
  RegisterChangeAndReactObjects(registry);
  registry.Add<CheckStatesContainer>("CheckStatesContainer")
      .Base<SqmMonoBehaviour>()
      .Field("infosList", &CheckStatesContainer::infosList)
      .Operation("CheckSome", &CheckStatesContainer::CheckSome);
  registry.Add<CheckpointManager>("CheckpointManager")
      .Operation("Init", &CheckpointManager::Init)
      .Operation("InitializeCheckpoints", &CheckpointManager::InitializeCheckpoints);

  registry.Add<SimpleQuest>("SimpleQuest").Field("inventoryConfigPrefabPath", &SimpleQuest::inventoryConfigPrefabPath);
  registry.Struct<ItemInfo>("ItemInfo")
      .Field("key", &ItemInfo::key)
      .Field("iconResourcePath", &ItemInfo::iconResourcePath)
      .Field("canCombine", &ItemInfo::canCombine)
      .Field("combineItemKey", &ItemInfo::combineItemKey)
      .Field("resultItemKey", &ItemInfo::resultItemKey)
      .Field("customSoundCombine", &ItemInfo::customSoundCombine)
      .Field("UiSelectSound", &ItemInfo::UiSelectSound)
      .Field("name", &ItemInfo::name);
  registry.Add<InventoryManager>("InventoryManager")
      .Field("defaultPickupSound", &InventoryManager::defaultPickupSound)
      .Field("combineSound", &InventoryManager::combineSound)
      .Field("itemsList", &InventoryManager::itemsList)
      .Operation("AddItemToPlayerInventory", &InventoryManager::AddItemToPlayerInventory)
      .Operation("RemoveAllItems", &InventoryManager::RemoveAllItems)
      .Operation("ResetSounds", &InventoryManager::ResetSounds)
      .Operation("ClearActivatorsCallbacks", &InventoryManager::ClearActivatorsCallbacks)
      .Operation("Init", &InventoryManager::Init);
  registry.AddAbstract<AClickableBehaviour>("AClickableBehaviour");
  registry.AddAbstract<AItemReactableBehaviour>("AItemReactableBehaviour").Field("isUIItem", &AItemReactableBehaviour::isUIItem);
  RegisterTriggers(registry);
  RegisterScenes(registry);
  RegisterActivators(registry);
  RegisterDialogs(registry);

  RegisterInventoryComponents(registry);
  RegisterScreenComponents(registry);
  RegisterUiTogglesComponents(registry);
  RegisterHintsComponents(registry);
  RegisterMenuComponents(registry);
  RegisterDailyRewardComponents(registry);
  RegisterTutorialComponents(registry);

  registry.AddResetHook([] {
    SimpleQuest::ResetStatics();
    CheckStatesContainer::ResetStatics();
    GlobalScripts::GlobalSayPhrase::ResetStatics();
    SavedScene::ResetStatics();
  });
}
