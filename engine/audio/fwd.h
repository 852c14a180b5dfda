// Forward declarations of the audio module's public types, for headers that only pass them on.
// The module decodes clips, keeps mixer groups and mixes voices (audio_engine.h, never depending
// on the object core); its components and frame system drive that back end (audio_system.h).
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
class AudioSystem;
class AudioSource;
class AudioListener;
enum class AudioOutput;
enum class AudioRolloffMode;

}  // namespace engine
