// Test helpers of the ads module: a world with every module registered (the ads module hands
// the composition root its bindings), null audio, the network, input, the simulated ad SDKs
// and the device's platform bridges installed, a data folder of its own, and a loopback server for the priority document.
#pragma once

#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "ads/install_ads.h"
#include "ads/register_ads.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/register_audio.h"
#include "engine/core/context.h"
#include "engine/input/input_module.h"
#include "engine/input/input_system.h"
#include "engine/net/network_status.h"
#include "engine/net/network_system.h"
#include "engine/platform/ad_sdks.h"
#include "engine/platform/platform_services.h"
#include "engine/testing/temp_dir.h"
#include "engine/testing/test_world.h"
#include "engine/ui/register_ui.h"
#include "engine/ui/ui.h"
#include "foundation/register_foundation.h"
#include "quest/install_quest.h"
#include "quest/register_quest.h"
#include "services/install_services.h"
#include "services/register_services.h"

namespace ads_test {

inline std::filesystem::path Content() {
  const char* source = std::getenv("QUEST_SOURCE_DIR");
  return std::filesystem::path(source ? source : ".") / "ads/tests/content";
}

// A cpp-httplib server on 127.0.0.1 with an ephemeral port; stops and joins on destruction.
class LocalServer {
 public:
  LocalServer() = default;
  ~LocalServer() {
    if (!thread_.joinable()) return;
    server_.stop();
    thread_.join();
  }
  httplib::Server& server() { return server_; }
  void Start() {
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::string Host() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

struct WorldSettings {
  std::string priorityHost = "http://127.0.0.1:9";  // nothing listens there
  std::vector<std::string> device;                  // further key=value settings
};

class AdsWorld {
 public:
  explicit AdsWorld(WorldSettings settings = {}) : world_(Options(settings)) {
    world_.context().device().persistentDataPath = data_.path().string();
  }

  engine::testing::TestWorld& world() { return world_; }
  engine::testing::LogCapture& log() { return world_.log(); }
  engine::AdSdks& sdks() { return *engine::CurrentSlot<engine::AdSdks>::instance; }
  engine::SimulatedMobileAds& ads() { return sdks().mobileAds(); }
  engine::SimulatedConsent& consent() { return sdks().consent(); }
  const engine::testing::TempDir& data() const { return data_; }
  void SetReachable(bool reachable) {
    engine::Current<engine::NetworkStatus>().SetReachability(
        reachable ? engine::NetworkReachability::ReachableViaLocalAreaNetwork : engine::NetworkReachability::NotReachable);
  }
  // Frames of dt until `done` holds (at most `limit` seconds of clock time).
  bool StepUntil(const std::function<bool()>& done, float limit = 30.f, float dt = 1.f / 60.f) {
    for (float t = 0; t < limit; t += dt) {
      if (done()) return true;
      world_.Step(dt);
    }
    return done();
  }
  // Frames until `seconds` of clock time passed.
  void StepFor(float seconds, float dt = 1.f / 60.f) {
    for (float t = 0; t < seconds - dt / 2; t += dt) world_.Step(dt);
  }
  // Real waits for the HTTP worker while frames of dt step (0: the game clock stands).
  bool StepUntilReal(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5),
                     float dt = 1.f / 60.f) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      if (done()) return true;
      world_.Step(dt);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

 private:
  static engine::testing::TestWorldOptions Options(const WorldSettings& settings) {
    engine::testing::TestWorldOptions o;
    o.contentRoot = Content();
    o.registerTypes = [](engine::TypeRegistry& registry) {
      engine::RegisterAudioComponents(registry);
      engine::RegisterUiComponents(registry);
      RegisterFoundationComponents(registry);
      RegisterServicesComponents(registry);
      InstallServicesSlots();
      RegisterQuestComponents(registry);
      InstallQuestSlots();
      RegisterAdsComponents(registry);
      InstallAdsBindings();
    };
    o.install = [](engine::Context& context) {
      engine::InstallAudio(context, engine::AudioOutput::Null);
      engine::InstallNetwork(context);
      engine::InstallInput(context);
      engine::InstallUi(context);
      engine::InstallAdSdks(context);
      engine::InstallPlatform(context);
    };
    o.device.Set("ads.priorityhost", settings.priorityHost);
    for (const std::string& s : settings.device) o.device.Parse(s);
    return o;
  }

  engine::testing::TempDir data_{"ads-test"};
  engine::testing::TestWorld world_;
};

}  // namespace ads_test
