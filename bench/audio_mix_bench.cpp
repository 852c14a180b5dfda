// Mixing 32 voices into a 48 kHz stereo buffer against a plain loop that sums the same samples
// with the same gains; the resampled variant plays 44.1 kHz clips at pitch 1.1.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "bench/ratio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/audio_mixer.h"

namespace {

constexpr int kVoices = 32;
constexpr int kFrames = 1024;
constexpr int kRate = 48000;
constexpr int kClipFrames = 8192;

// Fills interleaved stereo, two samples per frame. Unsigned overflow wraps, so a seed gives the
// same clip on every run. The top 24 bits of the state, which a float holds exactly, become a
// value from -0.5 up to but not including 0.5.
std::vector<float> Noise(int frames, unsigned seed) {
  std::vector<float> pcm(static_cast<std::size_t>(frames) * 2);
  for (float& s : pcm) {
    seed = seed * 1664525u + 1013904223u;
    s = static_cast<float>(seed >> 8) / 16777216.f - 0.5f;
  }
  return pcm;
}

// Gains repeat every eight voices, from 0.05 for voice 0 to 0.19 for voice 7. The engine's voices
// and the plain loop both take them from here, so the two sum at matching levels.
float Gain(int voice) { return 0.05f + 0.02f * static_cast<float>(voice % 8); }

struct Scene {
  std::shared_ptr<engine::AudioMixer> mixer = engine::AudioMixer::FromJson(
      R"({"groups":[{"name":"Master","volume":-3,"children":[{"name":"snd","volume":-6}]}]})", "bench");
  std::vector<std::shared_ptr<engine::AudioClip>> clips;
  // Declared last, so it is destroyed first, while the mixer and the clips still exist.
  engine::AudioEngine engine;

  Scene(int clipRate, float pitch) {
    auto group = mixer->FindMatchingGroups("snd")[0];
    for (int v = 0; v < kVoices; ++v) {
      clips.push_back(engine::AudioClip::Create("noise", kClipFrames, 2, clipRate,
                                                Noise(kClipFrames, static_cast<unsigned>(v + 1))));
      // Looping keeps all the voices sounding: at pitch 1 and 48 kHz a clip lasts only eight
      // buffers.
      engine.Play(engine.CreateVoice(
          {.clip = clips.back(), .group = group, .volume = Gain(v), .pitch = pitch, .loop = true}));
    }
  }
};

void MixScene(benchmark::State& state, Scene& scene) {
  std::vector<float> out(kFrames * 2);
  for (auto _ : state) {
    scene.engine.Mix(out.data(), kFrames, 2, kRate);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
}

void BM_Mix32Voices(benchmark::State& state) {
  Scene scene(kRate, 1.f);
  MixScene(state, scene);
}
BENCHMARK(BM_Mix32Voices);

void BM_Mix32VoicesResampled(benchmark::State& state) {
  // Each output frame advances 44100 * 1.1 / 48000 = 1.010625 source frames, so read positions
  // fall between samples.
  Scene scene(44100, 1.1f);
  MixScene(state, scene);
}
BENCHMARK(BM_Mix32VoicesResampled);

void BM_PlainSum(benchmark::State& state) {
  Scene scene(kRate, 1.f);
  const float groupGain = scene.mixer->FindMatchingGroups("snd")[0]->EffectiveGain();
  std::vector<float> out(kFrames * 2);
  std::size_t position = 0;
  for (auto _ : state) {
    std::fill(out.begin(), out.end(), 0.f);
    for (int v = 0; v < kVoices; ++v) {
      const float* src = scene.clips[static_cast<std::size_t>(v)]->pcm().data() + position * 2;
      const float gain = Gain(v) * groupGain;
      float* dst = out.data();
      for (int i = 0; i < kFrames * 2; ++i) dst[i] += src[i] * gain;
    }
    for (float& s : out) s = std::clamp(s, -1.f, 1.f);
    // Steps through 0, 1024 and so on to 6144, then back to 0, so reading a whole buffer never
    // runs past the clip's 8192 frames.
    position = (position + kFrames) % (kClipFrames - kFrames);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlainSum);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv,
                              {{"audio_mix", "BM_Mix32Voices", "BM_PlainSum"},
                               {"audio_mix_resampled", "BM_Mix32VoicesResampled", "BM_PlainSum"}});
}
