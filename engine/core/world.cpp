#include "engine/core/world.h"

#include <algorithm>
#include <cassert>

#include "engine/core/current.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace engine {

template <>
World& DefaultInstance<World>() {
  static World world;
  return world;
}

World::World() {
  SceneData& persistent = CreateScene("DontDestroyOnLoad", "", -1);
  persistent.persistent = true;
  persistentHandle_ = persistent.handle;
}

World::~World() {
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
  s->handle = nextSceneHandle_++;
  s->name = name;
  s->path = path;
  s->buildIndex = buildIndex;
  scenes_.push_back(std::move(s));
  return *scenes_.back();
}

SceneData* World::FindScene(int handle) {
  for (auto& s : scenes_)
    if (s->handle == handle) return s.get();
  return nullptr;
}

const SceneData* World::FindScene(int handle) const {
  for (auto& s : scenes_)
    if (s->handle == handle) return s.get();
  return nullptr;
}

std::vector<int> World::loadedScenes() const {
  std::vector<int> out;
  for (auto& s : scenes_)
    if (s->loaded && !s->persistent) out.push_back(s->handle);
  return out;
}

void World::ActivateScene(int handle, const std::vector<GameObject*>& roots) {
  SceneData* scene = FindScene(handle);
  if (!scene) return;
  std::vector<GameObject*> objects;
  for (GameObject* root : roots) {
    root->sceneHandle_ = handle;
    scene->roots.push_back(root);
    CollectSubtree(*root, objects);
  }
  for (GameObject* o : objects) o->sceneHandle_ = handle;
  MarkDirty();
  std::vector<GameObject*> activating;
  for (GameObject* o : objects) {
    bool active = o->activeSelf_ && ParentActive(*o);
    if (active && !o->activeInHierarchy_) {
      o->activeInHierarchy_ = true;
      activating.push_back(o);
    }
  }
  Activate(activating);
}

void World::UnloadScene(int handle) {
  SceneData* scene = FindScene(handle);
  if (!scene || !scene->loaded) return;
  std::vector<GameObject*> objects;
  for (GameObject* root : scene->roots) CollectSubtree(*root, objects);
  for (GameObject* o : objects) o->destroyScheduled_ = true;
  for (GameObject* o : objects)
    for (auto& c : o->components_)
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
        if (b->live_) DisableBehaviour(*b);
        if (b->hasRoutines_) routines_.StopAll(*b);
      }
  for (GameObject* o : objects) {
    o->activeInHierarchy_ = false;
    for (auto& c : o->components_)
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->awoken_) CallSafely(*b, &Behaviour::OnDestroy);
  }
  scene->roots.clear();
  scene->loaded = false;
  for (GameObject* o : objects) Bury(*o);
  if (activeHandle_ == handle) activeHandle_ = 0;
  MarkDirty();
}

// --- objects ---

GameObject* World::NewObject(std::string_view name, int sceneHandle) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(name));
  GameObject* o = owned.get();
  objects_.push_back(std::move(owned));
  o->transform_ = static_cast<Transform*>(o->components_.emplace_back(std::make_unique<Transform>()).get());
  o->transform_->gameObject_ = o;
  if (sceneHandle != 0) {
    SceneData* scene = FindScene(sceneHandle);
    if (!scene || !scene->loaded) {
      scene = &CreateScene("", "", -1);
      activeHandle_ = scene->handle;
    }
    o->sceneHandle_ = scene->handle;
    scene->roots.push_back(o);
    o->activeInHierarchy_ = true;
    MarkDirty();
  }
  return o;
}

bool World::ParentActive(const GameObject& o) const {
  if (o.sceneHandle_ == 0) return false;
  return o.parent_ ? o.parent_->activeInHierarchy_ : true;
}

void World::RemoveFromParent(GameObject& o) {
  if (o.parent_) {
    auto& siblings = o.parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), &o));
    o.parent_ = nullptr;
  } else if (SceneData* scene = FindScene(o.sceneHandle_)) {
    auto it = std::find(scene->roots.begin(), scene->roots.end(), &o);
    if (it != scene->roots.end()) scene->roots.erase(it);
  }
}

void World::SetParent(GameObject& child, GameObject* parent) {
  if (parent == child.parent_) return;
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == &child) {
      ENGINE_ASSERT(false, "SetParent: an object cannot become a child of its own descendant");
      return;
    }
  int scene = parent ? parent->sceneHandle_ : child.sceneHandle_;
  if (scene == 0 && parent == nullptr) scene = activeHandle_;
  RemoveFromParent(child);
  std::vector<GameObject*> subtree;
  CollectSubtree(child, subtree);
  for (GameObject* o : subtree) o->sceneHandle_ = scene;
  if (parent) {
    child.parent_ = parent;
    parent->children_.push_back(&child);
  } else if (SceneData* s = FindScene(scene)) {
    s->roots.push_back(&child);
  }
  MarkDirty();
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
  index = std::clamp(index, 0, static_cast<int>(list->size()));
  list->insert(list->begin() + index, &o);
  MarkDirty();
}

void World::Attach(GameObject& root, GameObject* parent, int sceneHandle) {
  if (parent) {
    SetParent(root, parent);
    return;
  }
  SceneData* scene = FindScene(sceneHandle);
  if (!scene || !scene->loaded) scene = FindScene(activeHandle_);
  if (!scene) {
    scene = &CreateScene("", "", -1);
    activeHandle_ = scene->handle;
  }
  std::vector<GameObject*> subtree;
  CollectSubtree(root, subtree);
  for (GameObject* o : subtree) o->sceneHandle_ = scene->handle;
  scene->roots.push_back(&root);
  MarkDirty();
  RefreshActive(root);
}

void World::CollectSubtree(GameObject& root, std::vector<GameObject*>& out) const {
  out.push_back(&root);
  for (GameObject* c : root.children_) CollectSubtree(*c, out);
}

void World::RefreshActive(GameObject& root) {
  std::vector<GameObject*> subtree;
  CollectSubtree(root, subtree);
  std::vector<GameObject*> activating, deactivating;
  for (GameObject* o : subtree) {
    bool active = o->activeSelf_ && ParentActive(*o) && !o->dead_;
    if (active == o->activeInHierarchy_) continue;
    o->activeInHierarchy_ = active;
    (active ? activating : deactivating).push_back(o);
  }
  Deactivate(deactivating);
  Activate(activating);
}

void World::SetActive(GameObject& o, bool value) {
  if (o.activeSelf_ == value) return;
  o.activeSelf_ = value;
  RefreshActive(o);
}

void World::Activate(const std::vector<GameObject*>& objects) {
  for (GameObject* o : objects) {
    // Hooks may deactivate or destroy objects further down the list.
    if (!o->activeInHierarchy_ || o->destroyScheduled_) continue;
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      if (!o->activeInHierarchy_ || o->destroyScheduled_) break;
      auto* b = dynamic_cast<Behaviour*>(o->components_[i].get());
      if (!b || b->destroyScheduled_ || !b->IsAlive()) continue;
      if (!b->awoken_) {
        b->awoken_ = true;
        CallSafely(*b, &Behaviour::Awake);
      }
      if (b->enabled_ && !b->live_ && o->activeInHierarchy_ && !o->destroyScheduled_ && !b->destroyScheduled_)
        EnableBehaviour(*b);
    }
  }
}

void World::Deactivate(const std::vector<GameObject*>& objects) {
  for (GameObject* o : objects) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      auto* b = dynamic_cast<Behaviour*>(o->components_[i].get());
      if (!b) continue;
      if (b->live_) DisableBehaviour(*b);
      if (b->hasRoutines_) routines_.StopAll(*b);
    }
  }
}

void World::EnableBehaviour(Behaviour& b) {
  b.live_ = true;
  if (!b.started_ && !b.startPending_) {
    b.startPending_ = true;
    pendingStarts_.emplace_back(&b);
  }
  CallSafely(b, &Behaviour::OnEnable);
}

void World::DisableBehaviour(Behaviour& b) {
  b.live_ = false;
  CallSafely(b, &Behaviour::OnDisable);
}

void World::ComponentAdded(Component& c) {
  MarkDirty();
  GameObject& o = *c.gameObject_;
  auto* b = dynamic_cast<Behaviour*>(&c);
  if (!b || !o.activeInHierarchy_ || o.destroyScheduled_) return;
  b->awoken_ = true;
  CallSafely(*b, &Behaviour::Awake);
  if (b->enabled_ && !b->live_ && o.activeInHierarchy_ && !o.destroyScheduled_ && !b->destroyScheduled_)
    EnableBehaviour(*b);
}

void World::SetEnabled(Behaviour& b, bool value) {
  if (b.enabled_ == value) return;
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
  if (o.sceneHandle_ == persistentHandle_ || o.sceneHandle_ == 0) return;
  RemoveFromParent(o);
  std::vector<GameObject*> subtree;
  CollectSubtree(o, subtree);
  for (GameObject* x : subtree) x->sceneHandle_ = persistentHandle_;
  FindScene(persistentHandle_)->roots.push_back(&o);
  MarkDirty();
}

// --- destruction ---

void World::Destroy(Object& target, float delaySeconds) {
  if (!target.IsAlive()) return;
  if (auto* o = dynamic_cast<GameObject*>(&target)) {
    if (delaySeconds <= 0) {
      std::vector<GameObject*> subtree;
      CollectSubtree(*o, subtree);
      for (GameObject* x : subtree) x->destroyScheduled_ = true;
    }
  } else if (auto* c = dynamic_cast<Component*>(&target)) {
    if (dynamic_cast<Transform*>(c)) {
      ENGINE_ASSERT(false, "Destroy: a Transform cannot be removed from its object");
      return;
    }
    if (delaySeconds <= 0) c->destroyScheduled_ = true;
  }
  pendingDestroys_.push_back({now_ + std::max(0.f, delaySeconds), Ref<Object>(&target)});
}

void World::DestroyImmediate(Object& target) {
  if (!target.IsAlive()) return;
  if (auto* o = dynamic_cast<GameObject*>(&target)) {
    DestroyObjectNow(*o);
  } else if (auto* c = dynamic_cast<Component*>(&target)) {
    if (dynamic_cast<Transform*>(c)) {
      ENGINE_ASSERT(false, "DestroyImmediate: a Transform cannot be removed from its object");
      return;
    }
    DestroyComponentNow(*c);
  }
}

void World::DestroyObjectNow(GameObject& root) {
  if (root.dead_) return;
  std::vector<GameObject*> subtree;
  CollectSubtree(root, subtree);
  for (GameObject* o : subtree) o->destroyScheduled_ = true;
  for (GameObject* o : subtree)
    for (auto& c : o->components_)
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
        if (b->live_) DisableBehaviour(*b);
        if (b->hasRoutines_) routines_.StopAll(*b);
      }
  RemoveFromParent(root);
  for (GameObject* o : subtree) {
    o->activeInHierarchy_ = false;
    for (auto& c : o->components_)
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->awoken_) CallSafely(*b, &Behaviour::OnDestroy);
  }
  for (GameObject* o : subtree) Bury(*o);
  MarkDirty();
}

void World::DestroyComponentNow(Component& c) {
  GameObject& o = *c.gameObject_;
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    if (b->live_) DisableBehaviour(*b);
    if (b->hasRoutines_) routines_.StopAll(*b);
    if (b->awoken_) CallSafely(*b, &Behaviour::OnDestroy);
    if (b->updateSlot_ >= 0 && b->updateSlot_ < static_cast<int>(updateList_.size()))
      updateList_[b->updateSlot_] = nullptr;
  }
  auto it = std::find_if(o.components_.begin(), o.components_.end(),
                         [&](const auto& p) { return p.get() == &c; });
  if (it == o.components_.end()) return;
  c.MarkDeadFromWorld();
  componentGraveyard_.push_back(std::move(*it));
  o.components_.erase(it);
  MarkDirty();
}

void World::Bury(GameObject& o) {
  if (o.dead_) return;
  o.dead_ = true;
  o.activeInHierarchy_ = false;
  for (auto& c : o.components_) {
    if (auto* b = dynamic_cast<Behaviour*>(c.get());
        b && b->updateSlot_ >= 0 && b->updateSlot_ < static_cast<int>(updateList_.size()))
      updateList_[b->updateSlot_] = nullptr;
    c->MarkDeadFromWorld();
  }
  o.MarkDeadFromWorld();
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& p) { return p.get() == &o; });
  if (it != objects_.end()) {
    graveyard_.push_back(std::move(*it));
    *it = std::move(objects_.back());
    objects_.pop_back();
  }
}

void World::FlushDestroys(float now) {
  now_ = now;
  std::vector<PendingDestroy> due;
  std::erase_if(pendingDestroys_, [&](PendingDestroy& p) {
    if (!p.target) return true;
    if (p.due <= now) {
      due.push_back(std::move(p));
      return true;
    }
    return false;
  });
  for (PendingDestroy& p : due)
    if (Object* t = p.target.get()) DestroyImmediate(*t);
  graveyard_.clear();
  componentGraveyard_.clear();
}

// --- frame passes ---

void World::CallSafely(Behaviour& b, void (Behaviour::*hook)()) {
  try {
    (b.*hook)();
  } catch (const std::exception& e) {
    Debug::LogException(e, &b);
  } catch (...) {
    Debug::LogException("unknown exception", &b);
  }
}

void World::RunPendingStarts() {
  auto pending = std::move(pendingStarts_);
  pendingStarts_.clear();
  for (Ref<Behaviour>& r : pending) {
    Behaviour* b = r.get();
    if (!b) continue;
    b->startPending_ = false;
    if (b->started_ || !b->live_ || b->destroyScheduled_ || b->gameObject_->destroyScheduled_) continue;
    b->started_ = true;
    CallSafely(*b, &Behaviour::Start);
  }
}

void World::RebuildUpdateList() {
  for (Behaviour* b : updateList_)
    if (b) b->updateSlot_ = -1;
  updateList_.clear();
  ForEachObject(
      [this](GameObject& o) {
        for (auto& c : o.components_)
          if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            b->updateSlot_ = static_cast<int>(updateList_.size());
            updateList_.push_back(b);
          }
      },
      true);
  updateListDirty_ = false;
}

void World::RunPass(void (Behaviour::*hook)()) {
  if (updateListDirty_) RebuildUpdateList();
  for (std::size_t i = 0; i < updateList_.size(); ++i) {
    Behaviour* b = updateList_[i];
    if (!b || !b->live_ || !b->started_ || b->destroyScheduled_ || b->gameObject_->destroyScheduled_) continue;
    CallSafely(*b, hook);
  }
}

void World::RunUpdate() { RunPass(&Behaviour::Update); }
void World::RunFixedUpdate() { RunPass(&Behaviour::FixedUpdate); }
void World::RunLateUpdate() { RunPass(&Behaviour::LateUpdate); }

namespace {
template <class Fn>
void ForLiveBehaviours(World& world, Fn fn) {
  std::vector<Ref<Behaviour>> targets;
  world.ForEachObject(
      [&](GameObject& o) {
        for (auto& c : o.components())
          if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->isActiveAndEnabled()) targets.emplace_back(b);
      },
      false);
  for (auto& r : targets)
    if (Behaviour* b = r.get()) fn(*b);
}
}  // namespace

void World::BroadcastApplicationPause(bool paused) {
  ForLiveBehaviours(*this, [&](Behaviour& b) {
    try {
      b.OnApplicationPause(paused);
    } catch (const std::exception& e) {
      Debug::LogException(e, &b);
    }
  });
}

void World::BroadcastApplicationFocus(bool focused) {
  ForLiveBehaviours(*this, [&](Behaviour& b) {
    try {
      b.OnApplicationFocus(focused);
    } catch (const std::exception& e) {
      Debug::LogException(e, &b);
    }
  });
}

void World::BroadcastApplicationQuit() {
  ForLiveBehaviours(*this, [&](Behaviour& b) { CallSafely(b, &Behaviour::OnApplicationQuit); });
}

void World::Shutdown() {
  for (int handle : loadedScenes()) UnloadScene(handle);
  SceneData* persistent = FindScene(persistentHandle_);
  persistent->loaded = true;
  UnloadScene(persistentHandle_);
  persistent->loaded = true;
  // Objects still in staging (never attached) go silently.
  std::vector<GameObject*> rest;
  for (auto& o : objects_) rest.push_back(o.get());
  for (GameObject* o : rest) Bury(*o);
  routines_.StopEverything();
  graveyard_.clear();
  componentGraveyard_.clear();
  pendingStarts_.clear();
  pendingDestroys_.clear();
}

// --- queries ---

void World::ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) const {
  std::vector<const SceneData*> order;
  if (const SceneData* p = FindScene(persistentHandle_)) order.push_back(p);
  for (auto& s : scenes_)
    if (s->loaded && !s->persistent) order.push_back(s.get());
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    if (!includeInactive && !o.activeInHierarchy_) return;
    fn(o);
    std::vector<GameObject*> children = o.children_;
    for (GameObject* c : children) walk(*c);
  };
  for (const SceneData* s : order) {
    std::vector<GameObject*> roots = s->roots;
    for (GameObject* r : roots) walk(*r);
  }
}

GameObject* World::Find(std::string_view path) const {
  bool fromRoot = !path.empty() && path.front() == '/';
  if (fromRoot) path.remove_prefix(1);
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    auto slash = path.find('/');
    parts.push_back(path.substr(0, slash));
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  if (parts.empty()) return nullptr;
  auto descend = [&](GameObject* start) -> GameObject* {
    GameObject* cur = start;
    for (std::size_t i = 1; i < parts.size() && cur; ++i) {
      GameObject* next = nullptr;
      for (GameObject* c : cur->children_)
        if (c->activeInHierarchy_ && c->name_ == parts[i]) {
          next = c;
          break;
        }
      cur = next;
    }
    return cur;
  };
  GameObject* found = nullptr;
  ForEachObject(
      [&](GameObject& o) {
        if (found || o.name_ != parts[0]) return;
        if (fromRoot && o.parent_) return;
        found = descend(&o);
      },
      false);
  return found;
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
    Current<World>().DontDestroyOnLoad(c->gameObject());
  }
}

}  // namespace engine
