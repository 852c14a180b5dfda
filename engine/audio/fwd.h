// Forward declarations of the audio module's public types, for headers that only pass them on.
// The module decodes clips, keeps mixer groups and mixes voices; see audio_engine.h.
#pragma once

namespace engine {

class AudioClip;
class AudioMixer;
class AudioMixerGroup;
struct VoiceSettings;
struct Voice;
struct VoiceId;
class AudioEngine;
class AudioDevice;
class NullAudioDevice;
class SdlAudioDevice;

}  // namespace engine
