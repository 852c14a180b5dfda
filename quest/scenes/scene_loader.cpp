/*
 * Changes scenes in two hops joined by the scene-loaded event. LoadScene stores the target in
 * loadingPrms and starts FirstHop, which switches to "Loading"; OnSceneLoaded then takes the
 * target out and starts LoadAsync. Init has to run first, since without the subscription the
 * second hop never starts and isLoading_ stays true.
 */
#include "quest/scenes/scene_loader.h"

#include <fmt/format.h>

#include <memory>

#include "engine/core/current.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"

void SceneLoader::Init() {
  if (loadedToken_ == 0) loadedToken_ = engine::SceneManager::sceneLoaded().Add(this, &SceneLoader::OnSceneLoaded);
}

void SceneLoader::OnDestroy() {
  if (loadedToken_) engine::SceneManager::sceneLoaded().Remove(loadedToken_);
}

void SceneLoader::LoadScene(const std::string& sceneName, float minimalDelay) {
  if (isLoading_) {
    engine::Debug::Log("Already loading...");
    return;
  }
  engine::Debug::Log(fmt::format("LoadScene {} {}", sceneName, minimalDelay));
  // A name the build lacks would leave the loader loading for good.
  if (engine::Current<engine::SceneSystem>().BuildIndexOf(sceneName) < 0) {
    engine::Debug::LogError("SceneLoader: no scene '" + sceneName + "' in the build order", this);
    return;
  }
  std::string switchTo = sceneName;
  if (!isOnLoadingScene_) {
    // The caller's delay is spent in the first hop, so the second gets 0: a request with 0.5 waits
    // half a second before "Loading" and adds no wait there. On "Loading" already, FirstHop goes
    // straight to the scene.
    loadingPrms = LoadingPrms{sceneName, 0.f};
    switchTo = LoadingSceneName;
  }
  firstHop_ = StartCoroutine(FirstHop(std::move(switchTo), minimalDelay));
}

// Takes the name by value, because the coroutine outlives the caller's string.
engine::Routine SceneLoader::FirstHop(std::string sceneName, float minimalDelay) {
  isLoading_ = true;
  OnSceneStartLoading.Invoke();
  co_await engine::WaitForSecondsRealtime(minimalDelay);
  OnSceneIsLoadAndPreparedToSwitch.Invoke();
  engine::SceneManager::LoadScene(sceneName);
}

void SceneLoader::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode) {
  isLoading_ = false;
  isOnLoadingScene_ = scene.name() == LoadingSceneName;
  if (isOnLoadingScene_) {
    engine::Debug::Log("SceneLoader: is on loading scene");
    engine::Resources::UnloadUnusedAssets();
    if (loadingPrms && !loadingPrms->sceneName.empty()) {
      LoadingPrms prms = *loadingPrms;
      loadingPrms.reset();
      engine::Debug::Log(fmt::format("Loader. Load {} {}", prms.sceneName, prms.minimalDelay));
      StartCoroutine(LoadAsync(prms.sceneName, prms.minimalDelay));
    } else {
      engine::Debug::LogError("Loading prms or sceneName is null. Loading first scene in build");
      loadingPrms.reset();
      const auto& build = engine::Current<engine::SceneSystem>().buildOrder();
      // isLoading_ was cleared above, so this request is not refused.
      if (!build.empty()) LoadScene(build.front().name, 0.f);
    }
    return;
  }
  // Another road reached a scene: a first hop still waiting would switch away from it.
  if (firstHop_.isRunning()) {
    StopCoroutine(firstHop_);
    loadingPrms.reset();
  }
  if (mode == engine::LoadSceneMode::Single) OnSceneWasLoaded.Invoke();
}

engine::Routine SceneLoader::LoadAsync(std::string sceneName, float minimalDelay) {
  isLoading_ = true;
  OnSceneStartLoading.Invoke();
  std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(sceneName);
  if (!load) {
    isLoading_ = false;
    co_return;
  }
  load->SetAllowSceneActivation(false);
  float timer = 0.f;
  while (load->progress() < 0.9f) {
    co_await engine::NextFrame();
    timer += engine::Time::deltaTime();
  }
  // Waits only for what the load left over: with a delay of 2 and 1.5 seconds spent loading, 0.5
  // remain.
  if (minimalDelay - timer > 0.f) co_await engine::WaitForSeconds(minimalDelay - timer);
  OnSceneIsLoadAndPreparedToSwitch.Invoke();
  load->SetAllowSceneActivation(true);
}
