// World: the per-frame hook passes, application broadcasts and object queries.
#include "engine/core/current.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

namespace {
template <class Call>
void Guarded(Behaviour& b, Call call) {
  try {
    call();
  } catch (const std::exception& e) {
    Debug::LogException(e, &b);
  } catch (...) {
    Debug::LogException("unknown exception", &b);
  }
}
}  // namespace

void World::CallSafely(Behaviour& b, void (Behaviour::*hook)()) {
  Guarded(b, [&] { (b.*hook)(); });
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
    if (Behaviour* b = r.get()) Guarded(*b, [&] { fn(*b); });
}
}  // namespace

void World::BroadcastApplicationPause(bool paused) {
  ForLiveBehaviours(*this, [&](Behaviour& b) { b.OnApplicationPause(paused); });
}

void World::BroadcastApplicationFocus(bool focused) {
  ForLiveBehaviours(*this, [&](Behaviour& b) { b.OnApplicationFocus(focused); });
}

void World::BroadcastApplicationQuit() {
  ForLiveBehaviours(*this, [&](Behaviour& b) { b.OnApplicationQuit(); });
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

}  // namespace engine
