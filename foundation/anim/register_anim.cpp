/*
 * Describes the animation components to the type registry under string names, so that fields and
 * operations can be reached by name. The strings are what data and clip events refer to, so
 * renaming one breaks those references even though the code still compiles.
 */
#include "foundation/anim/register_anim.h"

#include "engine/core/reflect/type_registry.h"
#include "foundation/anim/anim_blocks.h"
#include "foundation/anim/play_anim.h"

void RegisterAnimComponents(engine::TypeRegistry& r) {
  // The casts pick one overload each, as a bare &PlayAnim::Play would be ambiguous. The Play that
  // takes a clip name is not offered, and lastPlayedClip and initialClipsOrder get no field.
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
  // The element type of callbackList has an entry of its own.
  r.Struct<AnimCallback::CallbackPair>("CallbackPair")
      .Field("name", &AnimCallback::CallbackPair::name)
      .Field("onCallbackCall", &AnimCallback::CallbackPair::onCallbackCall);
  r.Add<AnimCallback>("AnimCallback")
      .Field("callbackList", &AnimCallback::callbackList)
      .Operation("Call", &AnimCallback::Call);
  // Clip events name their receiver by text, so "OnAnimationEnd" must match the function name set
  // in the repeated clip's event.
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
}
