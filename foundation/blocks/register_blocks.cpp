/*
 * Describes the block components to the type registry, giving each a name and, where it has them,
 * its fields and callable operations. The names are string literals apart from the C++
 * identifiers, so renaming a member in code leaves its registered name unchanged. State that
 * components build for themselves at run time, such as coroutine handles and listener tokens, is
 * left out.
 */
#include "foundation/blocks/register_blocks.h"

#include "engine/core/reflect/type_registry.h"
#include "foundation/blocks/action_behaviour.h"
#include "foundation/blocks/activity_events.h"
#include "foundation/blocks/item_react_sound.h"
#include "foundation/blocks/on_trigger_enter.h"
#include "foundation/blocks/random_item_activator.h"
#include "foundation/blocks/render_order.h"
#include "foundation/blocks/screen_resizer.h"
#include "foundation/blocks/set_active_lists.h"
#include "foundation/blocks/sound_blocks.h"
#include "foundation/blocks/timed_blocks.h"

void RegisterBlocksComponents(engine::TypeRegistry& r) {
  // Each enumerator is paired with its name here by hand, so a new InvokeType value needs its own
  // entry as well as a case in CanBeIvoked.
  r.Enum<InvokeType>("InvokeType", {{"Always", InvokeType::Always},
                                    {"IfActiveInHierarchy", InvokeType::IfActiveInHierarchy},
                                    {"IfActiveSelf", InvokeType::IfActiveSelf}});
  // Invoke is overloaded, so its address alone is ambiguous and the casts pick one signature each.
  // Both go under the same name: the form without arguments uses defaultDelay, the other takes the
  // delay from the caller.
  r.Add<ActionBehaviour>("ActionBehaviour")
      .Field("invokeType", &ActionBehaviour::invokeType)
      .Field("defaultDelay", &ActionBehaviour::defaultDelay)
      .Field("action", &ActionBehaviour::action)
      .Operation("Invoke", static_cast<void (ActionBehaviour::*)()>(&ActionBehaviour::Invoke))
      .Operation("Invoke", static_cast<void (ActionBehaviour::*)(float)>(&ActionBehaviour::Invoke))
      .Operation("CanBeIvoked", &ActionBehaviour::CanBeIvoked);
  r.Add<AudioTimeChange>("AudioTimeChange").Field("src", &AudioTimeChange::src);
  r.Add<DialogHideAll>("DialogHideAll").Operation("HideAll", &DialogHideAll::HideAll);
  // Two of these fields can be overwritten at run time. With pickAllChildren set, Awake replaces
  // items by the direct children, and Cycle resets activeItemIndex to -1 before its first pick, so
  // a preset index does not choose the starting item.
  r.Add<RandomItemActivator>("RandomItemActivator")
      .Field("forceToKeepOrder", &RandomItemActivator::forceToKeepOrder)
      .Field("updateRate", &RandomItemActivator::updateRate)
      .Field("randomAddition", &RandomItemActivator::randomAddition)
      .Field("useAlphaCrossFade", &RandomItemActivator::useAlphaCrossFade)
      .Field("alphaCrossFadeTime", &RandomItemActivator::alphaCrossFadeTime)
      .Field("pickAllChildren", &RandomItemActivator::pickAllChildren)
      .Field("items", &RandomItemActivator::items)
      .Field("activeItemIndex", &RandomItemActivator::activeItemIndex);
  // Only the int overload of SetMaskInteraction is registered; it checks the range and forwards to
  // the enum overload. A preset spriteRenderersObtained of true makes Gather return at once, so
  // the spriteRenderers list is then used exactly as given.
  r.Add<ChangeMaskInteraction>("ChangeMaskInteraction")
      .Field("pickAllChildRenderersOnAwake", &ChangeMaskInteraction::pickAllChildRenderersOnAwake)
      .Field("spriteRenderers", &ChangeMaskInteraction::spriteRenderers)
      .Field("spriteRenderersObtained", &ChangeMaskInteraction::spriteRenderersObtained)
      .Operation("SetMaskInteraction", static_cast<void (ChangeMaskInteraction::*)(int)>(
                                           &ChangeMaskInteraction::SetMaskInteraction))
      .Operation("SetVisibleInsideMask", &ChangeMaskInteraction::SetVisibleInsideMask)
      .Operation("SetVisibleOutsideMask", &ChangeMaskInteraction::SetVisibleOutsideMask)
      .Operation("SetNone", &ChangeMaskInteraction::SetNone);
  // The relay reference and both listener tokens stay unregistered because Awake creates them from
  // activityStateSource.
  r.Add<GOActivityChanger>("GOActivityChanger")
      .Field("activityStateTarget", &GOActivityChanger::activityStateTarget)
      .Field("activityStateSource", &GOActivityChanger::activityStateSource)
      .Field("onActivityChanged", &GOActivityChanger::onActivityChanged);
  // Registered as a component in its own right, although GOActivityChanger also adds one to its
  // source from code.
  r.Add<OnActivationGm>("OnActivationGm")
      .Field("onEnable", &OnActivationGm::onEnable)
      .Field("onDisable", &OnActivationGm::onDisable);
  // No fields are registered: mainCamera is looked up in Awake and the scale bands are constants
  // in ScaleFor.
  r.Add<ScreenResizer>("ScreenResizer");
  r.Add<DebugPrefabCtrl>("DebugPrefabCtrl")
      .Field("enableOnStart", &DebugPrefabCtrl::enableOnStart)
      .Field("disableOnStart", &DebugPrefabCtrl::disableOnStart);
  r.Add<OnEnableEvent>("OnEnableEvent").Field("EventOnEnable", &OnEnableEvent::EventOnEnable);
  // The strings follow the members' spelling, Disactivate included, so lookups by name have to use
  // that form.
  r.Add<OnStartSetActiveObjects>("OnStartSetActiveObjects")
      .Field("ActivateObjects", &OnStartSetActiveObjects::ActivateObjects)
      .Field("DisactivateObjects", &OnStartSetActiveObjects::DisactivateObjects);
  r.Add<OnClickSetActiveObjects>("OnClickSetActiveObjects")
      .Field("onClickActivateObjects", &OnClickSetActiveObjects::onClickActivateObjects)
      .Field("onClickDisactivateObjects", &OnClickSetActiveObjects::onClickDisactivateObjects);
  // The lists form two pairs, one for enabling and one for disabling, each with objects to switch
  // on and objects to switch off.
  r.Add<OnEnableDisableSetActiveObjects>("OnEnableDisableSetActiveObjects")
      .Field("onEnableActivateObjects", &OnEnableDisableSetActiveObjects::onEnableActivateObjects)
      .Field("onEnableDisactivateObjects", &OnEnableDisableSetActiveObjects::onEnableDisactivateObjects)
      .Field("onDisableActivateObjects", &OnEnableDisableSetActiveObjects::onDisableActivateObjects)
      .Field("onDisableDisactivateObjects", &OnEnableDisableSetActiveObjects::onDisableDisactivateObjects);
  // The public member triggered is not registered: the enter and exit handlers fill and empty it
  // while objects move through the trigger.
  r.Add<OnTriggerEnter>("OnTriggerEnter")
      .Field("layerMask", &OnTriggerEnter::layerMask)
      .Field("triggerName", &OnTriggerEnter::triggerName)
      .Field("onEnter", &OnTriggerEnter::onEnter)
      .Field("onExit", &OnTriggerEnter::onExit);
  r.Add<BlockRaycast>("BlockRaycast");
  r.Add<DisableAfterTime>("DisableAfterTime")
      .Field("time", &DisableAfterTime::time)
      .Field("onHide", &DisableAfterTime::onHide)
      .Operation("ResetHint", &DisableAfterTime::ResetHint);
  // The casts separate the two Init overloads. PlayOneShotSound calls the float one directly with
  // the sound's lifetime.
  r.Add<DestroyAfterTime>("DestroyAfterTime")
      .Operation("Init", static_cast<void (DestroyAfterTime::*)()>(&DestroyAfterTime::Init))
      .Operation("Init", static_cast<void (DestroyAfterTime::*)(float)>(&DestroyAfterTime::Init));
  r.Add<DontDestroy>("DontDestroy");
  // ReOrderByZ overrides no lifecycle method, so sprites are restacked only when Reorder is
  // called.
  r.Add<ReOrderByZ>("ReOrderByZ").Operation("Reorder", &ReOrderByZ::Reorder);
  r.Add<SoundProcess>("SoundProcess")
      .Field("source", &SoundProcess::source)
      .Field("clipList", &SoundProcess::clipList)
      .Field("blockDestroying", &SoundProcess::blockDestroying)
      .Operation("StartSoundProcess", &SoundProcess::StartSoundProcess);
  r.Add<OnClickSoundPlay>("OnClickSoundPlay")
      .Field("sound", &OnClickSoundPlay::sound)
      .Field("volume", &OnClickSoundPlay::volume)
      .Field("playOnce", &OnClickSoundPlay::playOnce)
      .Operation("PlaySound", &OnClickSoundPlay::PlaySound);
  // Calling PlaySound as an operation plays the same list as an item reaction does.
  // ItemReactSource is a static slot and not a component, so it has no entry here.
  r.Add<OnItemReactSoundPlay>("OnItemReactSoundPlay")
      .Field("sounds", &OnItemReactSoundPlay::sounds)
      .Operation("PlaySound", &OnItemReactSoundPlay::PlaySound);
}
