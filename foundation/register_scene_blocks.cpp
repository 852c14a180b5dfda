/*
 * Describes the foundation's components, structs and enums to the engine's registries, pairing
 * string names with member pointers and enumerators. RegisterSceneBlocks passes one TypeRegistry
 * by reference through four local helpers and then adds a reset hook, while
 * RegisterFoundationStateBehaviours fills a separate registry for state machine behaviours.
 * Nothing here creates a component; the code only writes into the registry it is handed. The
 * strings are written out apart from the C++ identifiers, so renaming a member leaves its
 * registered name as it was until the string is edited too.
 */
#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/reflect/type_registry.h"
#include "foundation/anim/anim_blocks.h"
#include "foundation/anim/play_anim.h"
#include "foundation/blocks/item_react_sound.h"
#include "foundation/motion/fade_in_direction.h"
#include "foundation/motion/move_towards.h"
#include "foundation/motion/swipe.h"
#include "foundation/register_foundation.h"
#include "foundation/views/anim_confirmation.h"
#include "foundation/views/depth_tools.h"
#include "foundation/views/ios_change_position.h"
#include "foundation/views/view_controller.h"
#include "foundation/visual/coin.h"
#include "foundation/visual/progress_bar.h"
#include "foundation/visual/world_camera_anchor.h"
#include "foundation/visual/world_sprite_full_screen.h"

namespace {

// Each chain starts at Add or Struct and runs to its semicolon, and the member pointers in it
// belong to the type named at its start. Field takes data members, Operation takes member
// functions.
void RegisterAnimBlocks(engine::TypeRegistry& r) {
  // The casts spell out a signature because the address of an overloaded member function has no
  // single type to deduce. RewindAnim goes in twice under one name, once without arguments and
  // once with a string, so only the parameters tell the two apart. Play is pinned to the form that
  // takes a bool.
  r.Add<PlayAnim>("PlayAnim")
      .Field("playOnEnable", &PlayAnim::playOnEnable)
      .Field("useUnscaledTime", &PlayAnim::useUnscaledTime)
      .Operation("Play", static_cast<void (PlayAnim::*)(bool)>(&PlayAnim::Play))
      .Operation("PlayDefinedClip", &PlayAnim::PlayDefinedClip)
      .Operation("PlayNext", &PlayAnim::PlayNext)
      .Operation("RewindAnim", static_cast<void (PlayAnim::*)()>(&PlayAnim::RewindAnim))
      .Operation("RewindAnim", static_cast<void (PlayAnim::*)(const std::string&)>(&PlayAnim::RewindAnim));
  r.Add<PulseBySin>("PulseBySin")
      .Field("start", &PulseBySin::start)
      .Field("target", &PulseBySin::target)
      .Field("time", &PulseBySin::time)
      .Field("useUnscaledTime", &PulseBySin::useUnscaledTime)
      .Field("a", &PulseBySin::a);
  // The registered name drops the enclosing AnimCallback, so a CallbackPair nested in another
  // class would produce the same string.
  r.Struct<AnimCallback::CallbackPair>("CallbackPair")
      .Field("name", &AnimCallback::CallbackPair::name)
      .Field("onCallbackCall", &AnimCallback::CallbackPair::onCallbackCall);
  r.Add<AnimCallback>("AnimCallback")
      .Field("callbackList", &AnimCallback::callbackList)
      .Operation("Call", &AnimCallback::Call);
  // OnAnimationEnd is registered as an operation beside the two play methods, so it has a name in
  // the registry too; a search for its C++ callers alone can miss a use.
  r.Add<AnimationRepeater>("AnimationRepeater")
      .Field("playAnimCmp", &AnimationRepeater::playAnimCmp)
      .Field("repeatDelay", &AnimationRepeater::repeatDelay)
      .Field("playOnEnable", &AnimationRepeater::playOnEnable)
      .Field("playCount", &AnimationRepeater::playCount)
      .Operation("PlayAnimation", &AnimationRepeater::PlayAnimation)
      .Operation("OnAnimationEnd", &AnimationRepeater::OnAnimationEnd)
      .Operation("Play", &AnimationRepeater::Play);
  r.Add<ParticleCallbackOnEnd>("ParticleCallbackOnEnd")
      .Field("EventOnCallback", &ParticleCallbackOnEnd::EventOnCallback);
  r.Add<AfterAutoAnimationSoundPlay>("AfterAutoAnimationSoundPlay")
      .Field("sounds", &AfterAutoAnimationSoundPlay::sounds);
  r.Add<OnItemReactSoundPlay>("OnItemReactSoundPlay")
      .Field("sounds", &OnItemReactSoundPlay::sounds)
      .Operation("PlaySound", &OnItemReactSoundPlay::PlaySound);
}

void RegisterMotionBlocks(engine::TypeRegistry& r) {
  // Both forms of Fade, without arguments and with a Vector2, share one registered name. Each cast
  // selects one of them; without it the line is ambiguous and does not compile.
  r.Add<FadeInDirection>("FadeInDirection")
      .Field("fadeTime", &FadeInDirection::fadeTime)
      .Field("fadeDistance", &FadeInDirection::fadeDistance)
      .Field("sound", &FadeInDirection::sound)
      .Field("onMoveEnd", &FadeInDirection::onMoveEnd)
      .Operation("Fade", static_cast<void (FadeInDirection::*)()>(&FadeInDirection::Fade))
      .Operation("Fade", static_cast<void (FadeInDirection::*)(engine::Vector2)>(&FadeInDirection::Fade));
  r.Add<MoveTowards>("MoveTowards")
      .Field("moveSpeed", &MoveTowards::moveSpeed)
      .Field("destroyOnMoveEnd", &MoveTowards::destroyOnMoveEnd)
      .Operation("Stop", &MoveTowards::Stop);
  // The shared part of OnSwipe and OnSwipeNew: these fields and pointer operations are listed once
  // here, and both types link to them through Base instead of repeating them. The casts choose the
  // overloads that take a Vector2.
  r.AddAbstract<SwipeInput>("SwipeInput")
      .Field("Swiped", &SwipeInput::Swiped)
      .Field("SwipedV2", &SwipeInput::SwipedV2)
      .Operation("OnPointerDown", static_cast<void (SwipeInput::*)(engine::Vector2)>(&SwipeInput::OnPointerDown))
      .Operation("OnPointerUp", static_cast<void (SwipeInput::*)(engine::Vector2)>(&SwipeInput::OnPointerUp));
  r.Add<OnSwipe>("OnSwipe")
      .Field("directionTransform", &OnSwipe::directionTransform)
      .Field("biDirectional", &OnSwipe::biDirectional)
      .Field("directionDotThreshold", &OnSwipe::directionDotThreshold)
      .Field("showLines", &OnSwipe::showLines)
      .Base<SwipeInput>();
  // Base hands back the chain of OnSwipeNew, not of SwipeInput, which is why OnSwipeNew member
  // pointers can follow it. Of their own fields, OnSwipe and this type have only
  // directionTransform and biDirectional in common.
  r.Add<OnSwipeNew>("OnSwipeNew")
      .Field("directionTransform", &OnSwipeNew::directionTransform)
      .Field("biDirectional", &OnSwipeNew::biDirectional)
      .Field("directionAngleRange", &OnSwipeNew::directionAngleRange)
      .Field("minSwipeLength", &OnSwipeNew::minSwipeLength)
      .Base<SwipeInput>()
      .Operation("CallSwiped", &OnSwipeNew::CallSwiped)
      .Operation("CallSwipedV2", &OnSwipeNew::CallSwipedV2);
  // Has no Base link to SwipeInput, so Swiped and SwipedV2 are not part of this entry; it has
  // three event fields of its own instead.
  r.Add<SwipeArea>("SwipeArea")
      .Field("sens", &SwipeArea::sens)
      .Field("onSwipeBegin", &SwipeArea::onSwipeBegin)
      .Field("onSwipeDrag", &SwipeArea::onSwipeDrag)
      .Field("onSwipeEnd", &SwipeArea::onSwipeEnd);
}

void RegisterViews(engine::TypeRegistry& r) {
  // The view types are entered from the innermost outward: events is a field of ViewItem, items of
  // View and views of ViewController.
  r.Struct<ViewItemEvents>("ViewItemEvents")
      .Field("onShow", &ViewItemEvents::onShow)
      .Field("onHide", &ViewItemEvents::onHide);
  r.Struct<ViewItem>("ViewItem")
      .Field("name", &ViewItem::name)
      .Field("gameObj", &ViewItem::gameObj)
      .Field("events", &ViewItem::events)
      .Field("anim", &ViewItem::anim);
  r.Struct<View>("View")
      .Field("viewName", &View::viewName)
      .Field("deffItemName", &View::deffItemName)
      .Field("items", &View::items)
      .Field("isBusy", &View::isBusy);
  r.Add<ViewController>("ViewController")
      .Field("views", &ViewController::views)
      .Operation("ShowViewItem2", &ViewController::ShowViewItem2);
  // Only the type and its name are entered; it has no fields or operations of its own here.
  r.AddAbstract<ViewItemBehaviour>("ViewItemBehaviour");
  r.Add<TransferTo>("TransferTo").Field("transferTo", &TransferTo::transferTo);
  // Only this nested struct goes into the type registry. AnimConfirmation itself is registered in
  // RegisterFoundationStateBehaviours, with the other registry.
  r.Struct<AnimConfirmation::SendMessInfo>("SendMessInfo")
      .Field("evName", &AnimConfirmation::SendMessInfo::evName)
      .Field("argI", &AnimConfirmation::SendMessInfo::argI)
      .Field("argF", &AnimConfirmation::SendMessInfo::argF);
  r.Add<IOSChangePosition>("IOSChangePosition")
      .Field("rt", &IOSChangePosition::rt)
      .Field("newRtPos", &IOSChangePosition::newRtPos)
      .Field("Left", &IOSChangePosition::Left)
      .Field("offset", &IOSChangePosition::offset)
      .Field("isIOS", &IOSChangePosition::isIOS);
  // Each pair binds a name to an enumerator, so the names do not depend on numeric values. The
  // list is kept by hand: a new WorkIn value has no name here until a pair is added.
  r.Enum<WorkIn>("WorkIn", {{"AllScene", WorkIn::AllScene}, {"ThisChildren", WorkIn::ThisChildren}});
  // onAwake, onStart, wasSetted and verbose also occur in SetAllZPositionsByScript, but no common
  // base is declared, so both chains list them and a change to one does not reach the other.
  r.Add<SetAllZPositionsByOrderInLayer>("SetAllZPositionsByOrderInLayer")
      .Field("onAwake", &SetAllZPositionsByOrderInLayer::onAwake)
      .Field("onStart", &SetAllZPositionsByOrderInLayer::onStart)
      .Field("workIn", &SetAllZPositionsByOrderInLayer::workIn)
      .Field("wasSetted", &SetAllZPositionsByOrderInLayer::wasSetted)
      .Field("verbose", &SetAllZPositionsByOrderInLayer::verbose)
      .Field("isProcessedChildrenInEditor", &SetAllZPositionsByOrderInLayer::isProcessedChildrenInEditor)
      .Operation("ProcessOrderLayersForChildren", &SetAllZPositionsByOrderInLayer::ProcessOrderLayersForChildren);
  r.Add<SetAllZPositionsByScript>("SetAllZPositionsByScript")
      .Field("onAwake", &SetAllZPositionsByScript::onAwake)
      .Field("onStart", &SetAllZPositionsByScript::onStart)
      .Field("wasSetted", &SetAllZPositionsByScript::wasSetted)
      .Field("verbose", &SetAllZPositionsByScript::verbose)
      .Operation("SetZPositions", &SetAllZPositionsByScript::SetZPositions);
  r.Add<SetZPosition>("SetZPosition").Field("sortingOrder", &SetZPosition::sortingOrder);
}

// The using lines are local so that these names stay out of the other helpers. Coin is both a
// namespace and a class inside it; naming Coin::Coin directly makes a plain Coin below mean the
// class.
void RegisterVisuals(engine::TypeRegistry& r) {
  using namespace Quor_common::General::Scripts;
  using Quor_common::General::Mechanics::Coin::Coin;
  using Quor_common::General::Mechanics::Coin::CoinsStream;
  // In this helper the leading underscore of the fields is part of the registered name; the field
  // names in the other helpers have none.
  r.Add<ProgressBar>("ProgressBar")
      .Field("_stamina", &ProgressBar::_stamina)
      .Field("_textMeshWorld", &ProgressBar::_textMeshWorld)
      .Field("_textCanvas", &ProgressBar::_textCanvas)
      .Field("_emptyStaminaScale", &ProgressBar::_emptyStaminaScale)
      .Field("_fullStaminaScale", &ProgressBar::_fullStaminaScale)
      .Field("_currentValue", &ProgressBar::_currentValue);
  // Reordering the enum leaves these pairs correct, since they name enumerators and not numbers.
  // Renaming an enumerator stops the build here, while its string keeps the old text until changed
  // by hand.
  r.Enum<AnchorId>("AnchorId", {{"TopLeft", AnchorId::TopLeft},
                                {"TopCenter", AnchorId::TopCenter},
                                {"TopRight", AnchorId::TopRight},
                                {"MiddleLeft", AnchorId::MiddleLeft},
                                {"MiddleCenter", AnchorId::MiddleCenter},
                                {"MiddleRight", AnchorId::MiddleRight},
                                {"BottomLeft", AnchorId::BottomLeft},
                                {"BottomCenter", AnchorId::BottomCenter},
                                {"BottomRight", AnchorId::BottomRight}});
  r.Add<WorldCameraAnchor>("WorldCameraAnchor")
      .Field("_anchorId", &WorldCameraAnchor::_anchorId)
      .Field("_camera", &WorldCameraAnchor::_camera)
      .Field("_lastScreenRatio", &WorldCameraAnchor::_lastScreenRatio)
      .Field("_lastAnchorId", &WorldCameraAnchor::_lastAnchorId);
  r.Add<Coin>("Coin")
      .Field("_selfTransform", &Coin::_selfTransform)
      .Field("_innerCoin", &Coin::_innerCoin)
      .Field("_rotationSpeed", &Coin::_rotationSpeed)
      .Field("_randomnessVariable", &Coin::_randomnessVariable)
      .Field("_isRightRotation", &Coin::_isRightRotation)
      .Field("_currentScale", &Coin::_currentScale);
  r.Add<CoinsStream>("CoinsStream")
      .Field("_coinsPool", &CoinsStream::_coinsPool)
      .Field("_streamTime", &CoinsStream::_streamTime)
      .Field("_xInclinationRange", &CoinsStream::_xInclinationRange)
      .Field("_yInclinationRange", &CoinsStream::_yInclinationRange)
      .Field("_spawnRadiousVariable", &CoinsStream::_spawnRadiousVariable)
      .Field("_delayBeforeFly", &CoinsStream::_delayBeforeFly);
  // The WebGL qualifier is needed only to reach the C++ type; the registered name leaves it out.
  r.Add<WebGL::WorldSpriteFullScreen>("WorldSpriteFullScreen")
      .Field("_spriteSize", &WebGL::WorldSpriteFullScreen::_spriteSize)
      .Field("_cameraSize", &WebGL::WorldSpriteFullScreen::_cameraSize)
      .Field("_pixelsPerUnit", &WebGL::WorldSpriteFullScreen::_pixelsPerUnit)
      .Field("_scale", &WebGL::WorldSpriteFullScreen::_scale);
}

}  // namespace

// The helpers do not build on one another's entries: the Base links to SwipeInput stay within
// RegisterMotionBlocks, which adds SwipeInput before the types that name it.
void RegisterSceneBlocks(engine::TypeRegistry& registry) {
  RegisterAnimBlocks(registry);
  RegisterMotionBlocks(registry);
  RegisterViews(registry);
  RegisterVisuals(registry);
  // ViewController::all() is reached without an object, so its contents are shared by the whole
  // class and do not go away with the registry's entries. The hook empties it on a reset. The
  // lambda captures nothing, so it stays valid after this function returns.
  registry.AddResetHook([] { ViewController::all().clear(); });
}

// RegisterSceneBlocks does not call this, so a program that needs AnimConfirmation as a state
// behaviour has to run both functions, each with its own registry.
void RegisterFoundationStateBehaviours(engine::StateMachineBehaviourRegistry& registry) {
  registry.Register<AnimConfirmation>("AnimConfirmation")
      .Field("onEnter", &AnimConfirmation::onEnter)
      .Field("onExit", &AnimConfirmation::onExit);
}
