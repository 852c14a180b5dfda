/*
 * Builds a context around a manual clock, steps it frame by frame and tears it down in a fixed
 * order. Scene text is parsed, turned into objects by a SceneBuilder and then activated in the
 * world. Members hold pointers into the context, so it is released last.
 */
#include "engine/testing/test_world.h"

#include <nlohmann/json.hpp>

namespace engine::testing {

TestWorld::TestWorld(TestWorldOptions options) {
  auto clock = std::make_unique<ManualClock>();
  // Ownership moves to the context below; this pointer stays so that Step can advance the clock.
  clock_ = clock.get();
  ContextOptions co;
  co.contentRoot = options.contentRoot;
  co.clock = std::move(clock);
  co.seed = options.seed;
  co.device = options.device;
  context_ = std::make_unique<Context>(std::move(co));
  // Follows the context, as it subscribes to the current logger, and precedes registration and
  // install so that their messages are recorded too.
  log_ = std::make_unique<LogCapture>();
  if (options.registerTypes) options.registerTypes(context_->registry());
  // Also here: the shutdown of the previous world may have run game code after its reset.
  context_->registry().RunResetHooks();
  if (options.install) options.install(*context_);
  if (!options.contentRoot.empty() && std::filesystem::exists(options.contentRoot / "build.json"))
    context_->scenes().LoadBuildOrder();
  context_->world().SetActiveScene(context_->world().CreateScene("Test", "", -1).handle);
}

TestWorld::~TestWorld() {
  // The capture unsubscribes while the logger still exists, and the hooks run while the context
  // still holds the registry.
  log_.reset();
  const TypeRegistry& registry = context_->registry();
  registry.RunResetHooks();
  context_.reset();
}

void TestWorld::Step(float dt) {
  clock_->Advance(dt);
  context_->Step(dt);
}

void TestWorld::StepFrames(int frames, float dt) {
  for (int i = 0; i < frames; ++i) Step(dt);
}

GameObject* TestWorld::CreateObject(std::string_view name, GameObject* parent) {
  GameObject* o = GameObject::Create(name);
  if (parent) o->transform().SetParent(&parent->transform(), false);
  return o;
}

// Unparsable text returns before anything is unloaded, so the earlier scenes stay. Errors from the
// builder do not stop the load: the roots it did return are activated, so check `errors` in the
// result.
BuildResult TestWorld::LoadSceneJson(std::string_view text, std::string_view name) {
  SceneBuilder builder(world(), registry(), &context_->resources());
  BuildResult result;
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    result.errors.push_back("unparsable test JSON");
    return result;
  }
  result = builder.BuildScene(doc, std::string(name));
  for (int h : world().loadedScenes()) world().UnloadScene(h);
  SceneData& scene = world().CreateScene(name, "", -1);
  // Made active before its roots are activated, so code run by the activation finds this scene as
  // the active one.
  world().SetActiveScene(scene.handle);
  world().ActivateScene(scene.handle, result.roots);
  return result;
}

// Null for unparsable text or when no root was built; builder errors are not passed on.
GameObject* TestWorld::BuildTemplateJson(std::string_view text, std::string_view name) {
  SceneBuilder builder(world(), registry(), &context_->resources());
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) return nullptr;
  BuildResult result = builder.BuildTemplate(doc, std::string(name));
  return result.roots.empty() ? nullptr : result.roots.front();
}

}  // namespace engine::testing
