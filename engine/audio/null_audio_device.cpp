/*
 * Hands the frame time to the engine on the caller's own thread.
 */
#include "engine/audio/null_audio_device.h"

#include "engine/audio/audio_engine.h"

namespace engine {

void NullAudioDevice::Advance(double seconds) { engine_.Advance(seconds); }

}  // namespace engine
