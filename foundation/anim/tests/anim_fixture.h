// A test world for the animation blocks: animation, tweens, null audio and the foundation's
// types, plus Probe, a component whose Mark(text) records the animation events it receives.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/register_anim.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/register_audio.h"
#include "engine/render/register_render.h"
#include "engine/render/render.h"
#include "engine/render/render_backend.h"
#include "engine/testing/test_world.h"
#include "engine/tween/tween_system.h"
#include "foundation/register_foundation.h"

namespace anim_test {

class Probe : public engine::Behaviour {
 public:
  std::vector<std::string>* marks = nullptr;
  void Mark(const std::string& text) {
    if (marks) marks->push_back(text);
  }
};

inline engine::testing::TestWorldOptions Options() {
  return {.registerTypes =
              [](engine::TypeRegistry& r) {
                engine::RegisterRenderComponents(r);
                engine::RegisterAnimationComponents(r);
                engine::RegisterAudioComponents(r);
                RegisterFoundationComponents(r);
                r.Add<Probe>("Probe").Operation("Mark", &Probe::Mark);
              },
          .install = [](engine::Context& c) {
            engine::InstallAudio(c, engine::AudioOutput::Null);
            engine::InstallAnimation(c);
            engine::InstallTweens(c);
            engine::InstallRender(c);
          }};
}

// A quiet sound of `seconds`.
inline std::shared_ptr<engine::AudioClip> Tone(float seconds) {
  const int frames = static_cast<int>(seconds * 1000);
  return engine::AudioClip::Create("tone", frames, 1, 1000, std::vector<float>(static_cast<std::size_t>(frames), 0.1f));
}

// A clip of `length` seconds moving localPosition.x from 0 to 10, with Mark events.
inline std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, float length,
                                                   std::vector<std::pair<float, std::string>> marks = {},
                                                   engine::WrapMode wrap = engine::WrapMode::Once) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->SetIdentity(name, "");
  clip->SetWrapMode(wrap);
  clip->SetLength(length);
  clip->SetCurve({"", "Transform", "localPosition.x"}, engine::AnimationCurve::Linear(0, 0, length, 10));
  for (auto& [time, text] : marks) clip->AddEvent({.time = time, .function = "Mark", .stringParameter = text});
  return clip;
}

// An inactive object with an Animation (the first clip the default) and a Probe; the caller
// adds its components and activates it.
inline engine::GameObject* Animated(engine::testing::TestWorld& world, std::vector<std::shared_ptr<engine::AnimationClip>> clips,
                                    std::vector<std::string>& marks, bool playAutomatically = false) {
  engine::GameObject* o = world.CreateObject("Animated");
  o->SetActive(false);
  auto* animation = o->AddComponent<engine::Animation>();
  animation->clip = clips.front();
  animation->clips = std::move(clips);
  animation->playAutomatically = playAutomatically;
  o->AddComponent<Probe>()->marks = &marks;
  return o;
}

}  // namespace anim_test
