// World: owns every game object and scene of an engine context and carries out the life cycle:
// activation, Start scheduling, the per-frame passes, deferred and immediate destruction,
// persistent objects and scene teardown. Hooks that throw are logged with "Name (Type)" and the
// pass goes on. Shown by lifecycle_test.cpp, destroy_test.cpp and query_test.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/multicast.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene.h"

namespace engine {

struct SceneData {
  int handle = 0;
  std::string name;
  std::string path;
  int buildIndex = -1;
  bool loaded = true;
  bool persistent = false;
  std::vector<GameObject*> roots;
};

// Teardown disables every enabled behaviour before the first OnDestroy; objects that hooks add
// under a dying object (or to an unloading scene) go with it.
class World {
 public:
  friend class Behaviour;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- scenes ---
  SceneData& CreateScene(std::string_view name, std::string_view path, int buildIndex);
  SceneData* FindScene(int handle);
  const SceneData* FindScene(int handle) const;
  int persistentSceneHandle() const { return persistentHandle_; }
  int activeSceneHandle() const { return activeHandle_; }
  void SetActiveScene(int handle) { activeHandle_ = handle; }
  // The active scene, made (unnamed) when none is loaded, for objects created by code.
  int EnsureActiveScene();
  // Loaded scenes other than the persistent one, in load order.
  std::vector<int> loadedScenes() const;
  // Activates a scene built in staging: attaches its roots and runs Awake/OnEnable depth-first.
  void ActivateScene(int handle, const std::vector<GameObject*>& roots);
  // Disables every live behaviour of the scene, then destroys every awoken one, then frees it.
  void UnloadScene(int handle);

  // --- objects ---
  // A new object: at the root of `sceneHandle`, or detached (staging) when it is 0.
  GameObject* NewObject(std::string_view name, int sceneHandle);
  void SetParent(GameObject& child, GameObject* parent);
  void SetSiblingIndex(GameObject& object, int index);
  // Attaches a staging subtree under `parent` (or as a root of `sceneHandle`) and activates it.
  void Attach(GameObject& root, GameObject* parent, int sceneHandle);
  void SetActive(GameObject& object, bool value);
  void ComponentAdded(Component& component);
  // Swaps in a derived transform with the old one's local values; the old one is dead at once
  // and freed at the frame end.
  Transform* ReplaceTransform(GameObject& object, std::unique_ptr<Transform> transform);
  void SetEnabled(Behaviour& behaviour, bool value);
  void DontDestroyOnLoad(GameObject& object);

  // Deferred to the frame end, or to the first frame end `delaySeconds` of scaled time later.
  void Destroy(Object& target, float delaySeconds = 0);
  void DestroyImmediate(Object& target);

  // --- frame passes ---
  void RunPendingStarts();
  void RunUpdate();
  void RunFixedUpdate();
  void RunLateUpdate();
  // Carries out the deferred destroys due at scaled time `now` and frees destroyed objects.
  void FlushDestroys(double now);
  void BroadcastApplicationPause(bool paused);
  void BroadcastApplicationFocus(bool focused);
  void BroadcastApplicationQuit();
  // App end: unloads every scene, then the persistent scene. The memory of the objects stays
  // until the next FlushDestroys, as a hook may be running on one of them.
  void Shutdown();
  // True while objects or components are being torn down (their disable and destroy hooks run),
  // so that hooks can tell a teardown from a plain disable and make nothing new that lives on.
  bool tearingDown() const { return teardownDepth_ > 0; }

  RoutineScheduler& routines() { return routines_; }

  // Changes whenever objects, their components, their order or the loaded scenes change, and
  // is never the same in two worlds: a pass may keep what it found until this changes.
  std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }
  // Changes with the hierarchy version and whenever an object's activeInHierarchy, a behaviour's
  // enabled flag or a destroy mark changes: what isActiveAndEnabled answers may differ only then.
  std::uint64_t activityVersion() const { return activityVersion_; }

  // Every object of the loaded scenes (persistent first), depth-first; `fn` must not change the
  // hierarchy (collect first, then act).
  void ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) const;
  // The first object in ForEachObject's order that `match` accepts; the walk stops there.
  GameObject* FindObject(const std::function<bool(GameObject&)>& match, bool includeInactive) const;
  GameObject* Find(std::string_view path) const;

  // Calls a hook, logging what it throws with the behaviour as context.
  static void CallSafely(Behaviour& behaviour, void (Behaviour::*hook)());

 private:
  void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) const;
  // Gives the subtree the scene handle and lists, parents first, what it turns active.
  void PlaceInScene(GameObject& root, int handle, std::vector<GameObject*>& activating);
  // Lists and schedules the subtree's objects that are neither dead nor already taken by this teardown.
  void Doom(GameObject& root, std::uint32_t mark, std::vector<GameObject*>& doomed);
  void RefreshActive(GameObject& root);
  void RefreshScheduled(GameObject& root);
  // Asks early for what a pass over `objects` at k reads a few objects on.
  static void PrefetchAhead(const std::vector<GameObject*>& objects, std::size_t k);
  void Activate(const std::vector<GameObject*>& objects);
  void Deactivate(const std::vector<GameObject*>& objects);
  void EnableBehaviour(Behaviour& b);
  void DisableBehaviour(Behaviour& b);
  void StopBehaviours(GameObject& object);
  void CallDestroyHooks(GameObject& object);
  // Tears down the subtree of `root`, or every object of `scene` when root is null.
  void TearDown(GameObject* root, SceneData* scene);
  void DestroyComponentNow(Component& component);
  void Bury(GameObject& object);
  void FreeGraves();
  void RemoveFromParent(GameObject& object);
  void MarkScheduled(GameObject& object, bool scheduled);
  void RebuildPassLists();
  // Takes a behaviour out of one pass list (0, 1, 2) or all (-1) as it stops being runnable.
  void Unlist(Behaviour& b, int pass = -1);
  void ClosePassListGaps();
  // Runs one of the per-frame hooks (0 FixedUpdate, 1 Update, 2 LateUpdate) over its list.
  template <int Pass>
  void RunPass();
  void MarkDirty();
  void MarkActivity();
  bool ParentActive(const GameObject& object) const;
  void SetLoaded(SceneData& scene, bool loaded);

  // Every scene made, at index handle - 1: an unloaded scene keeps its name for the handles
  // that name it.
  std::vector<std::unique_ptr<SceneData>> scenes_;
  std::vector<SceneData*> openScenes_;  // the loaded ones, the persistent one too, in handle order
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  std::vector<Ref<Behaviour>> pendingStarts_;
  struct PendingDestroy {
    double due;  // scaled time
    Ref<Object> target;
  };
  std::vector<PendingDestroy> pendingDestroys_;
  // Per pass, the runnable behaviours (started, enabled, active, not being destroyed) of the
  // loaded scenes in update order, without those that keep the pass's default hook. Rebuilt
  // when something may have become runnable; a behaviour that stops being runnable leaves a
  // null entry, so a pass touches nothing else.
  std::vector<Behaviour*> passLists_[3];
  bool passListsDirty_ = true;
  bool passListsHaveGaps_ = false;
  std::uint64_t hierarchyVersion_;
  std::uint64_t activityVersion_;
  int teardownDepth_ = 0;  // nested teardowns in progress
  std::uint32_t teardowns_ = 0;  // marks the objects each teardown has taken
  int persistentHandle_ = 0;
  int activeHandle_ = 0;
  RoutineScheduler routines_;
};

// Static helpers over the current world (the usual engine entry points).
void Destroy(Object* target, float delaySeconds = 0);
void DestroyImmediate(Object* target);
void DontDestroyOnLoad(Object* target);

}  // namespace engine
