/*
 * Binds the tutorial classes to the strings that scene data uses, so that a scene's JSON can
 * create the components, fill their fields and name their operations. Each struct or enum is
 * described ahead of the component whose field has that type. The strings are a contract with
 * saved scenes, odd spellings included: a C++ member can be renamed freely, its string can't. The
 * last step hands the registry a hook that empties the static state these classes share.
 */
#include "quest/tutorial/register_tutorial.h"

#include "engine/core/reflect/type_registry.h"
#include "quest/tutorial/call_in_tutor_step.h"
#include "quest/tutorial/tutor_ask.h"
#include "quest/tutorial/tutor_pos_follow.h"
#include "quest/tutorial/tutor_registries.h"
#include "quest/tutorial/tutor_steps.h"
#include "quest/tutorial/tutor_text.h"

namespace {

// The members named here are inherited from TutorIdRegistry<T>, a different base class for each T,
// so the list has to be a template rather than one registration of a common base.
template <class T>
void RegisterIdRegistry(engine::TypeRegistry& registry, const char* name) {
  registry.Add<T>(name)
      .Field("id", &T::id)
      .Field("initMode", &T::initMode)
      .Operation("AddThis", &T::AddThis)
      .Operation("RemoveThis", &T::RemoveThis)
      .Operation("Test", &T::Test);
}

}  // namespace

void RegisterTutorialComponents(engine::TypeRegistry& registry) {
  // A step in scene data is an object with these keys, for example {"id": "A", "controllActive":
  // [11]}, where 11 is the id of a scene object.
  registry.Struct<TutorSteps::Step>("TutorSteps.Step")
      .Field("id", &TutorSteps::Step::id)
      .Field("commnet", &TutorSteps::Step::commnet)
      .Field("commnetReact", &TutorSteps::Step::commnetReact)
      .Field("controllActive", &TutorSteps::Step::controllActive)
      .Field("num", &TutorSteps::Step::num);
  registry.Add<TutorSteps>("TutorSteps")
      .Field("_stepsList", &TutorSteps::_stepsList)
      .Operation("Increase", &TutorSteps::Increase)
      .Operation("Decrease", &TutorSteps::Decrease)
      .Operation("SetCurrent", &TutorSteps::SetCurrent)
      .Operation("IsStepIs", &TutorSteps::IsStepIs)
      .Operation("IsNeedToWork", &TutorSteps::IsNeedToWork);
  registry.Enum<TutorSetStep::SetMode>("TutorSetStep.SetMode", {{"Increase", TutorSetStep::SetMode::Increase},
                                                                {"SetCurrent", TutorSetStep::SetMode::SetCurrent},
                                                                {"Decrease", TutorSetStep::SetMode::Decrease}});
  registry.Add<TutorSetStep>("TutorSetStep")
      .Base<AbstractCheckpointChangeObject>()
      .Field("setMode", &TutorSetStep::setMode)
      .Field("setCurrentAs", &TutorSetStep::setCurrentAs)
      .Operation("SetStep", &TutorSetStep::SetStep);
  // No fields here: the checkpoint names and the first step are compile-time constants, so a scene
  // can't change them.
  registry.Add<TutorAsk>("TutorAsk")
      .Operation("AskIfNotAsked", &TutorAsk::AskIfNotAsked)
      .Operation("Show", &TutorAsk::Show)
      .Operation("Hide", &TutorAsk::Hide)
      .Operation("OnClickYes", &TutorAsk::OnClickYes)
      .Operation("OnClickNo", &TutorAsk::OnClickNo);
  registry.Add<CallInTutorStep>("CallInTutorStep")
      .Field("isTutorStepIs", &CallInTutorStep::isTutorStepIs)
      .Field("onClick", &CallInTutorStep::onClick);
  // The cast picks the HideText that takes the text to hide; the bare address of an overloaded
  // member would be ambiguous.
  registry.Add<TutorTextWide>("TutorTextWide")
      .Field("showText", &TutorTextWide::showText)
      .Operation("ShowText", &TutorTextWide::ShowText)
      .Operation("HideText", static_cast<void (TutorTextWide::*)(const std::string&)>(&TutorTextWide::HideText));
  registry.Add<TutorShowText>("TutorShowText").Field("localizedTerm", &TutorShowText::localizedTerm);

  // InitMode is declared outside the registry template, so this one registration serves the
  // initMode field of both id registries below.
  registry.Enum<tutorial::detail::InitMode>("TutorInitMode", {{"OnStart", tutorial::detail::InitMode::OnStart},
                                                              {"OnAwake", tutorial::detail::InitMode::OnAwake},
                                                              {"OnPersistInit", tutorial::detail::InitMode::OnPersistInit}});
  RegisterIdRegistry<TutorPosSource>(registry, "TutorPosSource");
  RegisterIdRegistry<TutorRemoteConrollable>(registry, "TutorRemoteConrollable");
  registry.Add<TutorRemoteControll>("TutorRemoteControll").Field("remoteId", &TutorRemoteControll::remoteId);
  registry.Enum<TutorPosFollow::SetPosMode>("TutorPosFollow.SetPosMode",
                                            {{"AtEnable", TutorPosFollow::SetPosMode::AtEnable},
                                             {"AtFixedUpdate", TutorPosFollow::SetPosMode::AtFixedUpdate},
                                             {"AtLateUpdate", TutorPosFollow::SetPosMode::AtLateUpdate}});
  registry.Add<TutorPosFollow>("TutorPosFollow")
      .Field("followTransform", &TutorPosFollow::followTransform)
      .Field("keepInitialOffset", &TutorPosFollow::keepInitialOffset)
      .Field("followId", &TutorPosFollow::followId)
      .Field("setPosMode", &TutorPosFollow::setPosMode)
      .Operation("ApplyPosition", &TutorPosFollow::ApplyPosition);

  // These statics outlive a run, and each registry class has its own map, so each is emptied by
  // itself. The maps are cleared without RemoveThis: an instance destroyed after the hook finds no
  // entry and logs "unknown id".
  registry.AddResetHook([] {
    TutorSteps::inst.Reset();
    TutorAsk::inst.Reset();
    TutorTextWide::inst.Reset();
    TutorPosSource::dict().clear();
    TutorRemoteConrollable::dict().clear();
  });
}
