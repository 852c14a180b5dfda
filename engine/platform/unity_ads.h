// The Unity ad SDK as its adapter calls it: one initialisation with a game id and a test-mode
// flag answered through an initialisation listener (on the main thread), the initialised flag
// and version text, loads and shows by placement id answered through load and show listeners
// (on any thread), and a banner with a position, load, show and hide.
// Implemented by SimulatedUnityAds (tests/simulated_networks_test.cpp).
#pragma once

#include <functional>
#include <string>

namespace engine::unityads {

enum class InitializationError { INTERNAL_ERROR, INVALID_ARGUMENT, AD_BLOCKER_DETECTED };
enum class LoadError { INITIALIZE_FAILED, INTERNAL_ERROR, INVALID_ARGUMENT, NO_FILL, TIMEOUT };
enum class ShowError { NOT_INITIALIZED, NOT_READY, VIDEO_PLAYER_ERROR, INVALID_ARGUMENT, NO_CONNECTION, INTERNAL_ERROR };
enum class ShowCompletionState { SKIPPED, COMPLETED, UNKNOWN };
enum class BannerPosition { TOP_CENTER, BOTTOM_CENTER };

const char* Name(InitializationError e);
const char* Name(LoadError e);
const char* Name(ShowError e);

class IInitializationListener {
 public:
  virtual ~IInitializationListener() = default;
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(InitializationError error, const std::string& message) = 0;
};

class ILoadListener {
 public:
  virtual ~ILoadListener() = default;
  virtual void OnAdLoaded(const std::string& placementId) = 0;
  virtual void OnAdFailedToLoad(const std::string& placementId, LoadError error, const std::string& message) = 0;
};

class IShowListener {
 public:
  virtual ~IShowListener() = default;
  virtual void OnShowFailure(const std::string& placementId, ShowError error, const std::string& message) = 0;
  virtual void OnShowStart(const std::string& placementId) = 0;
  virtual void OnShowClick(const std::string& placementId) = 0;
  virtual void OnShowComplete(const std::string& placementId, ShowCompletionState state) = 0;
};

struct BannerLoadOptions {
  std::function<void()> loadCallback;
  std::function<void(const std::string& message)> errorCallback;
};

struct BannerShowOptions {
  std::function<void()> clickCallback;
  std::function<void()> showCallback;
  std::function<void()> hideCallback;
};

class IUnityAds {
 public:
  virtual ~IUnityAds() = default;
  virtual void Initialize(const std::string& gameId, bool testMode, IInitializationListener* listener) = 0;
  virtual bool isInitialized() const = 0;
  virtual std::string version() const = 0;
  virtual void Load(const std::string& placementId, ILoadListener* listener) = 0;
  virtual void Show(const std::string& placementId, IShowListener* listener) = 0;
  virtual void BannerSetPosition(BannerPosition position) = 0;
  virtual void BannerLoad(const std::string& placementId, BannerLoadOptions options) = 0;
  virtual void BannerShow(const std::string& placementId, BannerShowOptions options) = 0;
  // Hides the banner; it stays loaded unless destroy is set.
  virtual void BannerHide(bool destroy) = 0;
};

}  // namespace engine::unityads
