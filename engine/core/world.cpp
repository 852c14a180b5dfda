/*
 * Keeps game objects filed in scenes and carries their active, enabled and doomed states through
 * to the behaviour hooks. A scene handle of 0 means staging: such objects count as inactive until
 * they are placed in a scene. Structural changes first settle the links, handles and flags of the
 * whole subtree, and only then run hooks, since a hook may re-enter the world and change it again.
 * Two version counters record what changed, so that the pass lists and other cached findings can
 * be rebuilt when needed.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <atomic>

#include "engine/core/current.h"
#include "engine/core/log.h"
#include "engine/core/prefetch.h"
#include "engine/core/transform.h"

namespace engine {

template <>
World& DefaultInstance<World>() {
  static World world;
  return world;
}

namespace {
// Versions of every world come from one count, so that no two worlds share one.
std::atomic<std::uint64_t> lastHierarchyVersion{0};
}  // namespace

// Both versions take the same new number, so a hierarchy change also shows as an activity change;
// MarkActivity moves only the second and leaves the pass lists alone.
void World::MarkDirty() {
  passListsDirty_ = true;
  hierarchyVersion_ = activityVersion_ = ++lastHierarchyVersion;
}

void World::MarkActivity() { activityVersion_ = ++lastHierarchyVersion; }

// The initialisers run in declaration order, hierarchyVersion_ first, so activityVersion_ can copy
// it. The persistent scene is the first one made and so gets handle 1 and the front place in
// openScenes_.
World::World() : hierarchyVersion_(++lastHierarchyVersion), activityVersion_(hierarchyVersion_) {
  SceneData& persistent = CreateScene("DontDestroyOnLoad", "", -1);
  persistent.persistent = true;
  persistentHandle_ = persistent.handle;
}

World::~World() {
  // Routines stop while the objects hosting them still exist; then everything is marked dead
  // before the member vectors free any of it.
  routines_.StopEverything();
  for (auto& o : objects_) {
    o->dead_ = true;
    for (auto& c : o->components_) c->MarkDeadFromWorld();
    o->MarkDeadFromWorld();
  }
}

// --- scenes ---

SceneData& World::CreateScene(std::string_view name, std::string_view path, int buildIndex) {
  auto s = std::make_unique<SceneData>();
  // Handles are index + 1, so the first scene gets 1 and 0 stays free to mean staging. A new
  // handle is the highest so far, which lets the push_back below keep openScenes_ sorted.
  s->handle = static_cast<int>(scenes_.size()) + 1;
  s->name = name;
  s->path = path;
  s->buildIndex = buildIndex;
  scenes_.push_back(std::move(s));
  openScenes_.push_back(scenes_.back().get());
  return *scenes_.back();
}

// Returns null for 0, negative or too large handles. An unloaded scene is still found, so callers
// that need an open one must check `loaded` as well.
SceneData* World::FindScene(int handle) {
  return handle >= 1 && static_cast<std::size_t>(handle) <= scenes_.size() ? scenes_[handle - 1].get() : nullptr;
}

const SceneData* World::FindScene(int handle) const { return const_cast<World*>(this)->FindScene(handle); }

void World::SetLoaded(SceneData& scene, bool loaded) {
  // Besides saving work, this guards the erase below: a scene whose flag is still true is in
  // openScenes_, so lower_bound lands on it. When loading handle 3 into 1, 2, 4 it lands on 4, and
  // the insert keeps the order.
  if (scene.loaded == loaded) return;
  scene.loaded = loaded;
  auto at = std::lower_bound(openScenes_.begin(), openScenes_.end(), scene.handle,
                             [](const SceneData* s, int handle) { return s->handle < handle; });
  if (loaded) {
    openScenes_.insert(at, &scene);
  } else {
    openScenes_.erase(at);
    // Swapping with an empty vector also releases the capacity, which clear() would keep.
    std::vector<GameObject*>().swap(scene.roots);
  }
}

int World::EnsureActiveScene() {
  const SceneData* active = FindScene(activeHandle_);
  // The persistent scene does not count as active, so objects made by code do not end up there by
  // default. The initial handle 0 finds no scene and leads to a new one.
  if (!active || !active->loaded || active->persistent) activeHandle_ = CreateScene("", "", -1).handle;
  return activeHandle_;
}

std::vector<int> World::loadedScenes() const {
  std::vector<int> out;
  for (const SceneData* s : openScenes_)
    if (!s->persistent) out.push_back(s->handle);
  return out;
}

void World::ActivateScene(int handle, const std::vector<GameObject*>& roots) {
  SceneData* scene = FindScene(handle);
  if (!scene) return;
  MarkDirty();
  // All roots are placed before the first hook runs, so an Awake in the first root already finds
  // the later roots in the scene with their flags set.
  std::vector<GameObject*> activating;
  for (GameObject* root : roots) {
    scene->roots.push_back(root);
    PlaceInScene(*root, handle, activating);
  }
  Activate(activating);
}

void World::PlaceInScene(GameObject& o, int handle, std::vector<GameObject*>& activating) {
  for (GameObject* c : o.children_) Prefetch(c, 3);
  // The handle must be set before ParentActive, which answers false for handle 0; the object's own
  // flag must be set before the recursion, as the children read it.
  o.sceneHandle_ = handle;
  if (o.activeSelf_ && ParentActive(o) && !o.activeInHierarchy_) {
    o.activeInHierarchy_ = true;
    activating.push_back(&o);
  }
  for (GameObject* c : o.children_) PlaceInScene(*c, handle, activating);
}

// --- objects ---

GameObject* World::NewObject(std::string_view name, int sceneHandle) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(name));
  GameObject* o = owned.get();
  // The slot is the object's index in objects_, taken just before the push_back.
  o->worldSlot_ = objects_.size();
  objects_.push_back(std::move(owned));
  o->transform_ = static_cast<Transform*>(o->components_.emplace_back(std::make_unique<Transform>()).get());
  o->transform_->gameObject_ = o;
  if (sceneHandle != 0) {
    SceneData* scene = FindScene(sceneHandle);
    if (!scene || !scene->loaded) scene = FindScene(EnsureActiveScene());
    o->sceneHandle_ = scene->handle;
    scene->roots.push_back(o);
    // The flag is set directly, without Activate, because the new object holds only a plain
    // Transform and has no behaviour to wake.
    o->activeInHierarchy_ = true;
    MarkDirty();
  }
  return o;
}

bool World::ParentActive(const GameObject& o) const {
  if (o.sceneHandle_ == 0) return false;
  return o.parent_ ? o.parent_->activeInHierarchy_ : true;
}

// Unlinks the object from its parent or its scene's root list, keeping the order of the rest. It
// leaves sceneHandle_ alone, and it finds a root's list through that handle, so callers must
// change the handle afterwards.
void World::RemoveFromParent(GameObject& o) {
  if (o.parent_) {
    auto& siblings = o.parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), &o));
    o.parent_ = nullptr;
    if (o.transform_) o.transform_->MarkWorldDirty();
  } else if (SceneData* scene = FindScene(o.sceneHandle_)) {
    auto it = std::find(scene->roots.begin(), scene->roots.end(), &o);
    if (it != scene->roots.end()) scene->roots.erase(it);
  }
}

void World::SetParent(GameObject& child, GameObject* parent) {
  if (parent == child.parent_) return;
  if (!ENGINE_ASSERT(!child.dead_ && !(parent && parent->dead_), "SetParent: the object or the parent is destroyed"))
    return;
  // Walks up from the new parent; meeting the child on the way, or at once when parent is the
  // child itself, would mean a cycle that the recursive subtree walks could not leave.
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == &child) {
      ENGINE_ASSERT(false, "SetParent: an object cannot become a child of its own descendant");
      return;
    }
  int scene = parent ? parent->sceneHandle_ : child.sceneHandle_;
  if (scene == 0 && parent == nullptr) scene = EnsureActiveScene();
  RemoveFromParent(child);
  std::vector<GameObject*> subtree;
  CollectSubtree(child, subtree);
  for (GameObject* o : subtree) o->sceneHandle_ = scene;
  if (parent) {
    child.parent_ = parent;
    parent->children_.push_back(&child);
    if (child.transform_) child.transform_->MarkWorldDirty();
  } else if (SceneData* s = FindScene(scene)) {
    s->roots.push_back(&child);
  }
  MarkDirty();
  // Destroy marks are settled before activation, because Activate skips objects that are scheduled
  // for destruction.
  RefreshScheduled(child);
  RefreshActive(child);
}

void World::SetSiblingIndex(GameObject& o, int index) {
  std::vector<GameObject*>* list = nullptr;
  if (o.parent_) {
    list = &o.parent_->children_;
  } else if (SceneData* s = FindScene(o.sceneHandle_)) {
    list = &s->roots;
  }
  if (!list) return;
  auto it = std::find(list->begin(), list->end(), &o);
  if (it == list->end()) return;
  list->erase(it);
  // Clamped after the erase, so the index counts the other siblings only: in A, B, C, moving A to
  // 5 leaves two entries, clamps to 2 and gives B, C, A.
  index = std::clamp(index, 0, static_cast<int>(list->size()));
  list->insert(list->begin() + index, &o);
  MarkDirty();
}

// With a parent this is a plain SetParent. The root case needs its own path, as SetParent returns
// early when a parentless object is given a null parent.
void World::Attach(GameObject& root, GameObject* parent, int sceneHandle) {
  if (parent) {
    SetParent(root, parent);
    return;
  }
  SceneData* scene = FindScene(sceneHandle);
  if (!scene || !scene->loaded) scene = FindScene(EnsureActiveScene());
  std::vector<GameObject*> subtree;
  CollectSubtree(root, subtree);
  for (GameObject* o : subtree) o->sceneHandle_ = scene->handle;
  scene->roots.push_back(&root);
  MarkDirty();
  RefreshActive(root);
}

// Appends parents before their children; RefreshScheduled and RefreshActive rely on that order,
// since each object reads the flag its parent has just been given.
void World::CollectSubtree(GameObject& root, std::vector<GameObject*>& out) const {
  out.push_back(&root);
  for (GameObject* c : root.children_) CollectSubtree(*c, out);
}

void World::RefreshScheduled(GameObject& root) {
  std::vector<GameObject*> subtree;
  CollectSubtree(root, subtree);
  for (GameObject* o : subtree)
    MarkScheduled(*o, o->destroyRequested_ || (o->parent_ && o->parent_->destroyScheduled_));
}

void World::MarkScheduled(GameObject& o, bool scheduled) {
  if (o.destroyScheduled_ != scheduled) MarkActivity();
  o.destroyScheduled_ = scheduled;
  for (auto& c : o.components_) {
    bool was = c->destroyScheduled_;
    c->destroyScheduled_ = c->destroyRequested_ || scheduled;
    if (c->destroyScheduled_ == was) continue;
    MarkActivity();
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
      // A newly marked behaviour only has to leave the lists, while one whose mark is lifted may
      // be runnable again and needs a rebuild.
      if (b->destroyScheduled_)
        Unlist(*b);
      else
        MarkDirty();
    }
  }
}

void World::RefreshActive(GameObject& root) {
  std::vector<GameObject*> subtree;
  CollectSubtree(root, subtree);
  std::vector<GameObject*> activating, deactivating;
  for (GameObject* o : subtree) {
    bool active = o->activeSelf_ && ParentActive(*o) && !o->dead_;
    if (active == o->activeInHierarchy_) continue;
    MarkActivity();
    o->activeInHierarchy_ = active;
    (active ? activating : deactivating).push_back(o);
  }
  // By now the flags of the whole subtree are final, so hooks see a consistent state.
  Deactivate(deactivating);
  Activate(activating);
}

void World::SetActive(GameObject& o, bool value) {
  if (o.activeSelf_ == value) return;
  o.activeSelf_ = value;
  RefreshActive(o);
}

// Spreads the loads over three steps so that each finds its pointer already fetched: object 6 is
// requested at k = 0, its component array at k = 2 and the components themselves at k = 4.
void World::PrefetchAhead(const std::vector<GameObject*>& objects, std::size_t k) {
  const std::size_t n = objects.size();
  if (k + 6 < n) Prefetch(objects[k + 6], 3);
  if (k + 4 < n) Prefetch(objects[k + 4]->components_.data(), 1);
  if (k + 2 < n)
    for (const auto& c : objects[k + 2]->components_) Prefetch(c.get(), 2);
}

void World::Activate(const std::vector<GameObject*>& objects) {
  for (std::size_t k = 0; k < objects.size(); ++k) {
    GameObject* o = objects[k];
    PrefetchAhead(objects, k);
    // Hooks may deactivate or destroy objects further down the list.
    if (!o->activeInHierarchy_ || o->destroyScheduled_) continue;
    // Goes by index and reads the size again each round, as a hook may add components and make the
    // vector reallocate.
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      if (!o->activeInHierarchy_ || o->destroyScheduled_) break;
      auto* b = dynamic_cast<Behaviour*>(o->components_[i].get());
      if (!b || b->destroyScheduled_ || !b->IsAlive()) continue;
      if (!b->awoken_) {
        // Set before the call, so that an activation from inside Awake does not run Awake a second
        // time.
        b->awoken_ = true;
        CallSafely(*b, &Behaviour::Awake);
      }
      // Awake may have disabled, enabled or doomed the behaviour, so everything is checked again;
      // the live_ test prevents a second OnEnable.
      if (b->enabled_ && !b->live_ && o->activeInHierarchy_ && !o->destroyScheduled_ && !b->destroyScheduled_)
        EnableBehaviour(*b);
    }
  }
}

void World::Deactivate(const std::vector<GameObject*>& objects) {
  for (GameObject* o : objects) StopBehaviours(*o);
}

void World::StopBehaviours(GameObject& o) {
  // Collected as Refs first, because OnDisable may change the component list or destroy a
  // behaviour that is still to come.
  std::vector<Ref<Behaviour>> behaviours;
  for (auto& c : o.components_)
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.emplace_back(b);
  for (const Ref<Behaviour>& r : behaviours) {
    Behaviour* b = r.get();
    if (!b) continue;
    if (b->live_) DisableBehaviour(*b);
    // Comes after OnDisable, so routines started by that hook are stopped too.
    if (!b->hostedRoutines_.empty()) routines_.StopAll(*b);
  }
}

void World::EnableBehaviour(Behaviour& b) {
  // Set before OnEnable, so a hook that disables its own behaviour is seen as live and gets its
  // OnDisable. A behaviour not yet started is queued for Start, and startPending_ keeps it from
  // being queued twice.
  b.live_ = true;
  if (b.started_) MarkDirty();
  if (!b.started_ && !b.startPending_) {
    b.startPending_ = true;
    pendingStarts_.emplace_back(&b);
  }
  CallSafely(b, &Behaviour::OnEnable);
}

void World::DisableBehaviour(Behaviour& b) {
  // Cleared before the hook, so a nested disable does not call OnDisable again.
  b.live_ = false;
  Unlist(b);
  CallSafely(b, &Behaviour::OnDisable);
}

void World::ComponentAdded(Component& c) {
  MarkDirty();
  GameObject& o = *c.gameObject_;
  c.destroyScheduled_ = c.destroyRequested_ || o.destroyScheduled_;
  auto* b = dynamic_cast<Behaviour*>(&c);
  // On an inactive object Awake is left to Activate, which runs it when the object first becomes
  // active.
  if (!b || !o.activeInHierarchy_ || o.destroyScheduled_) return;
  b->awoken_ = true;
  CallSafely(*b, &Behaviour::Awake);
  if (b->enabled_ && !b->live_ && o.activeInHierarchy_ && !o.destroyScheduled_ && !b->destroyScheduled_)
    EnableBehaviour(*b);
}

Transform* World::ReplaceTransform(GameObject& o, std::unique_ptr<Transform> replacement) {
  Transform* old = o.transform_;
  replacement->gameObject_ = &o;
  replacement->localPosition_ = old->localPosition_;
  replacement->localRotation_ = old->localRotation_;
  replacement->localScale_ = old->localScale_;
  Transform* raw = replacement.get();
  for (auto& c : o.components_)
    if (c.get() == old) {
      old->MarkDeadFromWorld();
      // The replacement takes the old transform's place in the list, so it keeps its position
      // there; the old one goes to the graveyard, where pointers still held by running code stay
      // valid for now.
      componentGraveyard_.push_back(std::exchange(c, std::move(replacement)));
      break;
    }
  o.transform_ = raw;
  // The children's cached poses were kept below the old transform.
  raw->MarkWorldDirty();
  ComponentAdded(*raw);
  return raw;
}

void World::SetEnabled(Behaviour& b, bool value) {
  if (b.enabled_ == value) return;
  MarkActivity();
  // The flag is stored even when the object is inactive; no hook runs then, and Activate reads it
  // later.
  b.enabled_ = value;
  GameObject& o = *b.gameObject_;
  if (!o.activeInHierarchy_ || o.destroyScheduled_ || b.destroyScheduled_) return;
  if (value && !b.live_) {
    if (!b.awoken_) {
      b.awoken_ = true;
      CallSafely(b, &Behaviour::Awake);
    }
    EnableBehaviour(b);
  } else if (!value && b.live_) {
    DisableBehaviour(b);
  }
}

void World::DontDestroyOnLoad(GameObject& o) {
  if (o.parent_) {
    Debug::LogWarning("SCENE: DontDestroyOnLoad only works for root objects: '" + o.name() + "'", &o);
    return;
  }
  if (o.sceneHandle_ == persistentHandle_ || o.sceneHandle_ == 0 || o.dead_) return;
  RemoveFromParent(o);
  std::vector<GameObject*> subtree;
  CollectSubtree(o, subtree);
  // The handles change only after RemoveFromParent has used the old one. Active flags need no
  // refresh, as a root in any scene has an active parent state.
  for (GameObject* x : subtree) x->sceneHandle_ = persistentHandle_;
  FindScene(persistentHandle_)->roots.push_back(&o);
  MarkDirty();
}

// --- static helpers ---

void Destroy(Object* target, float delaySeconds) {
  if (target) Current<World>().Destroy(*target, delaySeconds);
}
void DestroyImmediate(Object* target) {
  if (target) Current<World>().DestroyImmediate(*target);
}
void DontDestroyOnLoad(Object* target) {
  if (!target) return;
  if (auto* o = dynamic_cast<GameObject*>(target)) {
    Current<World>().DontDestroyOnLoad(*o);
  } else if (auto* c = dynamic_cast<Component*>(target)) {
    // A component stands for its game object, which must itself be a root for the call to have an
    // effect.
    Current<World>().DontDestroyOnLoad(c->gameObject());
  }
}

}  // namespace engine
