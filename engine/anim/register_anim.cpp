/*
 * Binds the names used in scene data to C++ members of the two animation components. Renaming a
 * member leaves the data valid, while changing one of these strings alters what the data must say.
 */
#include "engine/anim/register_anim.h"

#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/anim/wrap_mode.h"
#include "engine/core/reflect/type_registry.h"

namespace engine {

void RegisterAnimationComponents(TypeRegistry& r) {
  r.Enum<WrapMode>("WrapMode", WrapModeNames());
  r.Enum<AnimatorUpdateMode>("AnimatorUpdateMode",
                             {{"Normal", AnimatorUpdateMode::Normal}, {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}});
  // Play, Stop and Rewind are cast to one signature because the bare name of an overloaded method
  // does not tell which one to take.
  r.Add<Animation>("Animation")
      .Field("clip", &Animation::clip)
      .Field("clips", &Animation::clips)
      .Field("playAutomatically", &Animation::playAutomatically)
      .Field("wrapMode", &Animation::wrapMode)
      .Field("useUnscaledTime", &Animation::useUnscaledTime)
      .Operation("Play", static_cast<bool (Animation::*)(const std::string&)>(&Animation::Play))
      .Operation("Stop", static_cast<void (Animation::*)()>(&Animation::Stop))
      .Operation("Rewind", static_cast<void (Animation::*)()>(&Animation::Rewind))
      .Operation("Sample", &Animation::Sample);
  using AnimatorCall = void (Animator::*)(const std::string&);
  // The alias picks the overload that takes a single string for all three operations.
  r.Add<Animator>("Animator")
      .Field("runtimeAnimatorController", &Animator::runtimeAnimatorController)
      .Field("speed", &Animator::speed)
      .Field("updateMode", &Animator::updateMode)
      .Operation("Play", static_cast<AnimatorCall>(&Animator::Play))
      .Operation("SetTrigger", static_cast<AnimatorCall>(&Animator::SetTrigger))
      .Operation("ResetTrigger", static_cast<AnimatorCall>(&Animator::ResetTrigger));
}

}  // namespace engine
