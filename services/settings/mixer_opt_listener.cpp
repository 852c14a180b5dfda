/*
 * Carries the volume and mute options to the audio mixer as decibels. OnPersistInit publishes the
 * instance and subscribes to the options, and the change handlers go through Apply to SetMixer.
 * Until Start has run, Apply discards changes; Start then pushes the current values, so nothing
 * set earlier is lost.
 */
#include "services/settings/mixer_opt_listener.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "foundation/utils/plon_utils.h"
#include "services/settings/options.h"

// Gives null without an instance, a mixer or a matching group; with several matches the first is
// taken.
std::shared_ptr<const engine::AudioMixerGroup> MixerOptListener::EffectsGroup() {
  MixerOptListener* listener = inst.get();
  if (!listener || !listener->soundsMixer) return nullptr;
  auto groups = listener->soundsMixer->FindMatchingGroups("snd");
  if (groups.empty()) {
    // exchange returns the old flag: false on the first miss, which logs, and true afterwards,
    // which stays quiet.
    if (std::exchange(listener->effectsGroupMissingWarned_, true)) return nullptr;
    engine::Debug::LogWarning("SOUND: mixer " + listener->soundsMixer->name() + " has no group \"snd\"");
    return nullptr;
  }
  return groups.front();
}

void MixerOptListener::OnPersistInit(PersistGameObject&) {
  inst = this;
  // A repeated init must not subscribe twice, or one change would be applied twice.
  if (subscribed_) return;
  subscribed_ = true;
  Options& options = Options::inst();
  options.musicVolume.AddListenerDelegate(this, &MixerOptListener::OnMusicVolumeChanged);
  options.soundsVolume.AddListenerDelegate(this, &MixerOptListener::OnSoundsVolumeChanged);
  options.mute.AddListenerDelegate(this, &MixerOptListener::OnMuteChanged);
}

void MixerOptListener::Start() {
  // Has to be set before the calls below, which Apply would otherwise discard.
  isMixerStarted = true;
  Options& options = Options::inst();
  OnMusicVolumeChanged(options.musicVolume);
  OnSoundsVolumeChanged(options.soundsVolume);
  OnMuteChanged(options.mute);
}

void MixerOptListener::OnDestroy() {
  // An instance that never subscribed has nothing to remove.
  if (!subscribed_) return;
  Options& options = Options::inst();
  options.musicVolume.RemoveListenerDelegate(this, &MixerOptListener::OnMusicVolumeChanged);
  options.soundsVolume.RemoveListenerDelegate(this, &MixerOptListener::OnSoundsVolumeChanged);
  options.mute.RemoveListenerDelegate(this, &MixerOptListener::OnMuteChanged);
}

void MixerOptListener::OnMusicVolumeChanged(float v) {
  Apply("OnMusicVolumeChanged", "VolMus", v, PlonUtils::ConvertToMixerVolume(v));
}

void MixerOptListener::OnSoundsVolumeChanged(float v) {
  Apply("OnSoundsVolumeChanged", "VolSnd", v, PlonUtils::ConvertToMixerVolume(v));
}

// Only exactly 1 mutes, at -80 dB; 0 or 0.5 gives 0 dB. Mute has its own parameter, so the music
// and sound levels survive it and need no restoring.
void MixerOptListener::OnMuteChanged(float v) { Apply("OnMuteChanged", "VolAll", v, v == 1.f ? -80.f : 0.f); }

void MixerOptListener::Apply(const char* change, const char* parameter, float value, float decibel) {
  if (!isMixerStarted) return;
  engine::Debug::Log(fmt::format("{}({})", change, value));
  SetMixer(parameter, decibel);
}

void MixerOptListener::SetMixer(const char* parameter, float decibel) {
  if (!soundsMixer) {
    engine::Debug::LogWarning(std::string("SOUND: no mixer for \"") + parameter + "\"");
    return;
  }
  // A false result is taken to mean that the mixer lacks the parameter; it is logged and the
  // change is dropped.
  if (!soundsMixer->SetFloat(parameter, decibel))
    engine::Debug::LogWarning("SOUND: mixer " + soundsMixer->name() + " has no parameter \"" + parameter + "\"");
}
