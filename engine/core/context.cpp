/*
 * Runs one engine instance from construction to teardown: Step advances time, then drives the
 * world, the scenes and the registered frame systems in a fixed order. stepping_, quitPending_ and
 * quit_ guard that path, so a quit asked for mid-frame waits for the frame to finish and a
 * finished context ignores later steps. The loaders registered at construction turn resource files
 * into shared assets and return null on failure.
 */
#include "engine/core/context.h"

#include <algorithm>

#include "engine/core/file_read.h"
#include "engine/core/guarded_call.h"
#include "engine/core/memory_prefs_store.h"
#include "engine/core/prefs_store.h"
#include "engine/core/scene_builder.h"

namespace engine {

namespace {
std::unique_ptr<Clock> OrSteady(std::unique_ptr<Clock> clock) {
  return clock ? std::move(clock) : std::make_unique<SteadyClock>();
}
std::unique_ptr<PrefsStore> OrMemory(std::unique_ptr<PrefsStore> prefs) {
  return prefs ? std::move(prefs) : std::make_unique<MemoryPrefsStore>();
}
}  // namespace

// Members initialise in the header's declaration order, so clock_ exists before time_ is built
// from it, and prefs_ before prefsScope_ takes its pointer.
Context::Context(ContextOptions options)
    : clock_(OrSteady(std::move(options.clock))),
      time_(*clock_),
      random_(options.seed),
      prefs_(OrMemory(std::move(options.prefs))),
      resources_(options.contentRoot),
      scenes_(world_, registry_, resources_),
      prefsScope_(prefs_.get()) {
  device_.Configure(options.device);
  device_.isDevelopmentBuild = options.developmentBuild;
  device_.persistentDataPath = options.dataFolder.string();
  scenes_.SetContentRoot(options.contentRoot);
  RegisterCoreLoaders(*this);
}

// The Current scopes are still installed while this body runs, so teardown hooks can reach the
// static fronts. The raw pointers in systems_ go before the owned systems they may refer to.
Context::~Context() {
  if (!quit_) world_.Shutdown();
  world_.FlushDestroys(time_.timeAsDouble);
  resources_.Clear();
  systems_.clear();
  while (!ownedSystems_.empty()) ownedSystems_.pop_back();
}

void Context::RemoveSystem(FrameSystem* system) {
  systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

void Context::RunSystems(void (FrameSystem::*part)()) {
  // Indexing survives a system that adds another during its call, where push_back could invalidate
  // iterators.
  for (std::size_t i = 0; i < systems_.size(); ++i) {
    CallGuarded([&] { (systems_[i]->*part)(); }, "FRAME: unknown exception in a frame system");
  }
}

void Context::Step(float unscaledDelta) {
  if (quit_ || stepping_) return;
  stepping_ = true;
  time_.BeginFrame(unscaledDelta);
  RunSystems(&FrameSystem::EarlyUpdate);

  fixedAccumulator_ += time_.deltaTime;
  // The remainder carries over to the next frame: with a fixed step of 0.02, a delta of 0.05 runs
  // two steps and leaves about 0.01. A fixed step of zero would never drain the accumulator, hence
  // the first test.
  while (time_.fixedDeltaTime > 0 && fixedAccumulator_ >= time_.fixedDeltaTime) {
    fixedAccumulator_ -= time_.fixedDeltaTime;
    time_.BeginFixedStep();
    world_.RunFixedUpdate();
    RunSystems(&FrameSystem::FixedStep);
    time_.EndFixedStep();
  }

  world_.RunPendingStarts();
  world_.RunUpdate();
  world_.routines().Step();
  RunSystems(&FrameSystem::Animate);
  world_.RunLateUpdate();

  // Destroyed objects go first, so assets that only they held can count as unused in the release
  // below.
  world_.FlushDestroys(time_.timeAsDouble);
  scenes_.ReleaseUnusedAssetsIfDue();
  scenes_.ProcessRequests();

  RunSystems(&FrameSystem::Render);
  world_.routines().StepEndOfFrame();
  debugLines_.EndFrame(time_.time);
  // Cleared before the deferred Quit, which would otherwise only set quitPending_ again.
  stepping_ = false;
  if (quitPending_) Quit();
}

void Context::SetPaused(bool paused) { world_.BroadcastApplicationPause(paused); }

void Context::SetFocused(bool focused) { world_.BroadcastApplicationFocus(focused); }

void Context::Quit() {
  if (quit_) return;
  if (stepping_) {
    quitPending_ = true;
    return;
  }
  world_.BroadcastApplicationQuit();
  world_.Shutdown();
  quit_ = true;
}

void RegisterCoreLoaders(Context& context) {
  context.resources().RegisterLoader(
      typeid(TextAsset), {".txt", ".json", ".csv"},
      [](const std::filesystem::path& file, const std::string& path) -> std::shared_ptr<Asset> {
        std::string text, error;
        if (!ReadRegularFile(file, kMaxDataFileBytes, text, error)) {
          Debug::LogError("RESOURCES: cannot read " + path + " (" + error + ")");
          return nullptr;
        }
        return std::make_shared<TextAsset>(std::move(text));
      });
  context.resources().RegisterLoader(
      typeid(BinaryAsset), {".bytes", ".png", ".jpg", ".jpeg"},
      [](const std::filesystem::path& file, const std::string& path) -> std::shared_ptr<Asset> {
        std::string bytes, error;
        if (!ReadRegularFile(file, kMaxDataFileBytes, bytes, error)) {
          Debug::LogError("RESOURCES: cannot read " + path + " (" + error + ")");
          return nullptr;
        }
        return std::make_shared<BinaryAsset>(std::move(bytes));
      });
  // The captured pointer stays valid because the context owns the resource cache that keeps this
  // loader.
  Context* ctx = &context;
  context.resources().RegisterLoader(
      typeid(Template), {".prefab.json"},
      [ctx](const std::filesystem::path& file, const std::string& path) -> std::shared_ptr<Asset> {
        std::string display = "Resources/" + path + ".prefab.json";
        nlohmann::json doc = SceneBuilder::ReadJsonFile(file.string(), display, nullptr);
        if (doc.is_discarded()) return nullptr;
        SceneBuilder builder(ctx->world(), ctx->registry(), &ctx->resources());
        BuildResult built = builder.BuildTemplate(doc, display);
        if (built.roots.empty()) return nullptr;
        // Only the first root is kept, and doc is moved only after the builder has read it.
        return std::make_shared<Template>(Ref<GameObject>(built.roots.front()), std::move(doc));
      });
}

}  // namespace engine
