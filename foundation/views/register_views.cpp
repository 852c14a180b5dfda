/*
 * Binds the view types to the names under which data and tools reach them, in two registries: one
 * for components and structs, one for animator state behaviours. The strings are keys, so renaming
 * one breaks data that uses it, even though the code still compiles. Inner structs are listed
 * ahead of the types that hold them.
 */
#include "foundation/views/register_views.h"

#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/reflect/type_registry.h"
#include "foundation/views/anim_confirmation.h"
#include "foundation/views/depth_tools.h"
#include "foundation/views/ios_change_position.h"
#include "foundation/views/view_controller.h"

void RegisterViewsComponents(engine::TypeRegistry& r) {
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
  // ShowViewItem2 is registered as an operation, so it can be run by name as well as called from
  // code.
  r.Add<ViewController>("ViewController")
      .Field("views", &ViewController::views)
      .Operation("ShowViewItem2", &ViewController::ShowViewItem2);
  r.AddAbstract<ViewItemBehaviour>("ViewItemBehaviour");
  r.Add<TransferTo>("TransferTo").Field("transferTo", &TransferTo::transferTo);
  // Only the values an author sets are listed. The layer, state info and animator are left out
  // because each send overwrites them.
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
  // Ties each text name to its enumerator, so the text has to follow any renaming here.
  r.Enum<WorkIn>("WorkIn", {{"AllScene", WorkIn::AllScene}, {"ThisChildren", WorkIn::ThisChildren}});
  // The two progress flags are fields too: setting wasSetted skips the automatic pass, and setting
  // isProcessedChildrenInEditor makes the operation below only log a warning.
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
  // The controller list is reached through a static call and belongs to no single object, so it is
  // emptied on reset to keep entries of one run out of the next.
  r.AddResetHook([] { ViewController::all().clear(); });
}

void RegisterViewsStateBehaviours(engine::StateMachineBehaviourRegistry& registry) {
  // Both fields are SendMessInfo values, whose own keys are registered with the components above.
  // The resolved target is left out, as the first send works it out.
  registry.Register<AnimConfirmation>("AnimConfirmation")
      .Field("onEnter", &AnimConfirmation::onEnter)
      .Field("onExit", &AnimConfirmation::onExit);
}
