// Test helpers of the quest engine: the test content (build order "Start", "Room", "Loading";
// the app container's templates; the "InventoryManager" template), a world that registers every
// module below the quest and plays null audio, and scene loads through the engine's scene system.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/audio/audio_system.h"
#include "engine/audio/register_audio.h"
#include "engine/core/context.h"
#include "engine/testing/test_world.h"
#include "foundation/register_foundation.h"
#include "quest/install_quest.h"
#include "quest/register_quest.h"
#include "services/bootstrap/app_container.h"
#include "services/install_services.h"
#include "services/register_services.h"

namespace quest_test {

inline std::filesystem::path Content() {
  const char* source = std::getenv("QUEST_SOURCE_DIR");
  return std::filesystem::path(source ? source : ".") / "quest/tests/content";
}

inline engine::testing::TestWorldOptions Options(std::function<void(engine::TypeRegistry&)> testTypes = {}) {
  return {.contentRoot = Content(),
          .registerTypes =
              [testTypes](engine::TypeRegistry& registry) {
                engine::RegisterAudioComponents(registry);
                RegisterFoundationComponents(registry);
                RegisterServicesComponents(registry);
                InstallServicesSlots();
                RegisterQuestComponents(registry);
                InstallQuestSlots();
                if (testTypes) testTypes(registry);
              },
          .install = [](engine::Context& context) { engine::InstallAudio(context, engine::AudioOutput::Null); }};
}

// A test world whose framework services are already made, with their start-up lines cleared,
// so that a test reads only the quest's own log lines.
class QuestWorld : public engine::testing::TestWorld {
 public:
  explicit QuestWorld(engine::testing::TestWorldOptions options = Options()) : TestWorld(std::move(options)) {
    TestAds::Core::AppContainer::Get();
    log().Clear();
  }
};

// Replaces the loaded scenes by the named one of the build order at once, with the notices.
inline bool LoadScene(engine::testing::TestWorld& world, std::string_view name) {
  engine::SceneSystem& scenes = world.context().scenes();
  return scenes.LoadSceneNow(scenes.BuildIndexOf(name));
}

}  // namespace quest_test
