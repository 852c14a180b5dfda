#include "engine/audio/voice.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace engine {
namespace {

constexpr double kOne = 4294967296.0;  // 1.0 in 32.32 fixed point
constexpr float kFractionUnit = 1.f / 4294967296.f;

// Writes one clip frame into one output frame. Out is 1 (mono), 2 (stereo) or 0 (wider: the
// first two channels get left and right). Mono clips go to both sides, stereo to mono is averaged.
template <int ClipChannels, int Out>
inline void Put(float left, float right, float* out, float gain) {
  if constexpr (Out == 1) {
    out[0] += (ClipChannels == 1 ? left : 0.5f * (left + right)) * gain;
  } else {
    out[0] += left * gain;
    out[1] += (ClipChannels == 1 ? left : right) * gain;
  }
}

// Frame i blended towards frame j by t.
template <int ClipChannels, int Out>
inline void Blend(const float* pcm, std::size_t i, std::size_t j, float t, float* out, float gain) {
  const float* a = pcm + i * ClipChannels;
  const float* b = pcm + j * ClipChannels;
  float left = a[0] + (b[0] - a[0]) * t;
  float right = left;
  if constexpr (ClipChannels == 2) right = a[1] + (b[1] - a[1]) * t;
  Put<ClipChannels, Out>(left, right, out, gain);
}

struct Run {
  const float* pcm;
  std::size_t frames;  // in the clip
  bool loop;
  float* out;
  int stride;  // output channels
  int count;   // output frames
  double position;
  double step;  // clip frames per output frame
  float gain;
};

// Mixes up to run.count frames and stops early at the clip end; returns the frames written.
template <int ClipChannels, int Out>
int MixRun(Run& run) {
  const int stride = Out == 0 ? run.stride : Out;
  const double last = static_cast<double>(run.frames - 1);
  int done = 0;
  if (run.step == 1.0 && run.position == std::floor(run.position)) {
    // Same rate, whole-frame position: a plain scaled sum.
    std::size_t first = static_cast<std::size_t>(run.position);
    int n = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(run.count), run.frames - first));
    const float* src = run.pcm + first * ClipChannels;
    float* out = run.out;
    for (int k = 0; k < n; ++k, src += ClipChannels, out += stride)
      Put<ClipChannels, Out>(src[0], src[ClipChannels - 1], out, run.gain);
    run.position += n;
    return n;
  }
  if (run.position < last) {
    // Both blended frames are inside the clip for this many steps.
    double room = std::floor((last - run.position) / run.step);
    int n = static_cast<int>(std::min(room, static_cast<double>(run.count)));
    // 32.32 fixed point from the run's first frame; rounding down keeps every index in range.
    const std::size_t base = static_cast<std::size_t>(run.position);
    const std::uint64_t start = static_cast<std::uint64_t>((run.position - static_cast<double>(base)) * kOne);
    const std::uint64_t step = static_cast<std::uint64_t>(run.step * kOne);
    float* out = run.out;
    for (int k = 0; k < n; ++k, out += stride) {
      std::uint64_t at = start + static_cast<std::uint64_t>(k) * step;
      std::size_t i = std::min(base + static_cast<std::size_t>(at >> 32), run.frames - 2);
      float t = static_cast<float>(static_cast<std::uint32_t>(at)) * kFractionUnit;
      Blend<ClipChannels, Out>(run.pcm, i, i + 1, t, out, run.gain);
    }
    run.position += n * run.step;
    done = n;
  }
  // Frames up to the clip end blend towards the first frame when looping, else hold the last.
  while (done < run.count && run.position < static_cast<double>(run.frames)) {
    std::size_t i = std::min(static_cast<std::size_t>(run.position), run.frames - 1);
    std::size_t j = i + 1 < run.frames ? i + 1 : (run.loop ? 0 : i);
    Blend<ClipChannels, Out>(run.pcm, i, j, static_cast<float>(run.position - static_cast<double>(i)),
                             run.out + static_cast<std::ptrdiff_t>(done) * stride, run.gain);
    run.position += run.step;
    ++done;
  }
  return done;
}

template <int ClipChannels>
int MixRunFor(int channels, Run& run) {
  if (channels == 1) return MixRun<ClipChannels, 1>(run);
  if (channels == 2) return MixRun<ClipChannels, 2>(run);
  return MixRun<ClipChannels, 0>(run);
}

}  // namespace

double Voice::time() const {
  return settings.clip ? position / settings.clip->frequency() : 0.0;
}

void Voice::Play() {
  playing = settings.clip != nullptr;
  paused = false;
  ended = false;
  position = 0.0;
}

void Voice::Stop() {
  playing = false;
  paused = false;
  position = 0.0;
}

bool Voice::WrapOrEnd() {
  double frames = settings.clip->samples();
  if (position < frames) return true;
  if (settings.loop && frames > 0) {
    position = std::fmod(position, frames);
    return true;
  }
  Stop();
  ended = true;
  return false;
}

void Voice::Advance(double seconds) {
  if (!isPlaying() || !settings.clip) return;
  position += seconds * settings.pitch * settings.clip->frequency();
  WrapOrEnd();
}

void Voice::MixInto(float* out, int frames, int channels, int rate, float gain) {
  if (!isPlaying() || !settings.clip || frames <= 0 || channels <= 0 || rate <= 0) return;
  if (!WrapOrEnd()) return;
  double step = settings.pitch * settings.clip->frequency() / rate;
  if (step <= 0.0) return;
  if (settings.mute) {
    position += step * frames;
    WrapOrEnd();
    return;
  }
  const AudioClip& clip = *settings.clip;
  Run run{clip.pcm().data(), static_cast<std::size_t>(clip.samples()), settings.loop, out, channels, frames,
          position, step, gain};
  while (run.count > 0) {
    int done = clip.channels() == 1 ? MixRunFor<1>(channels, run) : MixRunFor<2>(channels, run);
    run.out += static_cast<std::ptrdiff_t>(done) * channels;
    run.count -= done;
    position = run.position;
    if (!WrapOrEnd()) return;
    run.position = position;
  }
}

}  // namespace engine
