// World: deferred and immediate destruction, scene unload and app shutdown.
#include <algorithm>

#include "engine/core/current.h"
#include "engine/core/log.h"
#include "engine/core/prefetch.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {

namespace {

// Counts a teardown in progress for as long as it lives.
class TeardownScope {
 public:
  // The depth is held by reference, so nested teardowns add to the same counter, and it drops back
  // on early returns too.
  explicit TeardownScope(int& depth) : depth_(depth) { ++depth_; }
  ~TeardownScope() { --depth_; }
  TeardownScope(const TeardownScope&) = delete;
  TeardownScope& operator=(const TeardownScope&) = delete;

 private:
  int& depth_;
};

}  // namespace

// Every accepted request is queued, even one without delay, and FlushDestroys does the teardown
// later. Only the flags below take effect at once, and only when the delay is zero or negative.
void World::Destroy(Object& target, float delaySeconds) {
  if (!target.IsAlive()) return;
  if (auto* o = dynamic_cast<GameObject*>(&target)) {
    if (delaySeconds <= 0) {
      o->destroyRequested_ = true;
      RefreshScheduled(*o);
    }
  } else if (auto* c = dynamic_cast<Component*>(&target)) {
    if (dynamic_cast<Transform*>(c)) {
      ENGINE_ASSERT(false, "Destroy: a Transform cannot be removed from its object");
      return;
    }
    if (delaySeconds <= 0) {
      // The flags stop a pending Start, and Unlist takes a behaviour out of the running pass, so
      // it gets no further frame hooks while it waits in the queue.
      c->destroyRequested_ = c->destroyScheduled_ = true;
      MarkActivity();
      if (auto* b = dynamic_cast<Behaviour*>(c)) Unlist(*b);
    }
  }
  double now = Current<TimeState>().timeAsDouble;
  // A negative delay counts as zero: at time 10, a delay of 3 is due at 13 and a delay of -2 at
  // 10.
  pendingDestroys_.push_back({now + std::max(0.0, static_cast<double>(delaySeconds)), Ref<Object>(&target)});
}

void World::DestroyImmediate(Object& target) {
  if (!target.IsAlive()) return;
  if (auto* o = dynamic_cast<GameObject*>(&target)) {
    TearDown(o, nullptr);
  } else if (auto* c = dynamic_cast<Component*>(&target)) {
    if (dynamic_cast<Transform*>(c)) {
      ENGINE_ASSERT(false, "DestroyImmediate: a Transform cannot be removed from its object");
      return;
    }
    DestroyComponentNow(*c);
  }
}

// Appends the subtree to doomed, parents before children. The mark lets TearDown call this
// repeatedly while each object is taken once per teardown.
void World::Doom(GameObject& o, std::uint32_t mark, std::vector<GameObject*>& doomed) {
  for (GameObject* c : o.children_) Prefetch(c, 3);
  for (const auto& c : o.components_) Prefetch(c.get(), 1);
  if (!o.dead_ && o.teardownMark_ != mark) {
    o.teardownMark_ = mark;
    o.destroyRequested_ = true;
    MarkScheduled(o, true);
    doomed.push_back(&o);
  }
  // Children are visited even when the object itself was taken before, because a hook may have put
  // new ones under it since.
  for (GameObject* c : o.children_) Doom(*c, mark, doomed);
}

// The behaviours are collected first because a hook may add or remove components, which would
// upset a loop over components_ itself.
void World::CallDestroyHooks(GameObject& o) {
  std::vector<Ref<Behaviour>> behaviours;
  for (auto& c : o.components_)
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->awoken_) behaviours.emplace_back(b);
  for (const Ref<Behaviour>& r : behaviours) {
    Behaviour* b = r.get();
    // The hook of an earlier behaviour may have destroyed this one already.
    if (!b || !b->awoken_) continue;
    b->awoken_ = false;  // OnDestroy runs once, also when a hook destroys it again
    CallSafely(*b, &Behaviour::OnDestroy);
  }
}

// Takes either a root object or, when root is null, all roots of a scene. Behaviours are stopped
// first, then OnDestroy runs, and burying comes last, so hooks still find the dying objects in
// place.
void World::TearDown(GameObject* root, SceneData* scene) {
  TeardownScope scope(teardownDepth_);
  std::vector<GameObject*> doomed;
  if (++teardowns_ == 0) ++teardowns_;  // 0 is the mark of objects never taken
  const std::uint32_t mark = teardowns_;
  // Hooks may add objects under the dying ones (or to the unloading scene): they go too.
  auto gather = [&] {
    if (root) {
      if (!root->dead_) Doom(*root, mark, doomed);
    } else {
      for (GameObject* r : scene->roots) Doom(*r, mark, doomed);
    }
  };
  gather();
  bool detached = false;
  std::size_t disabled = 0, destroyed = 0;
  // Repeats until the hooks add nothing more. With three objects doomed and one added by an
  // OnDestroy, the next round starts at index 3 and handles just the newcomer.
  while (destroyed < doomed.size()) {
    for (; disabled < doomed.size(); ++disabled) {
      PrefetchAhead(doomed, disabled);
      if (!doomed[disabled]->dead_) StopBehaviours(*doomed[disabled]);
      // Gathering at the last entry lets this same loop also stop objects that were added while
      // stopping the others, before any OnDestroy of this round.
      if (disabled + 1 == doomed.size()) gather();
    }
    // Only the root leaves its parent, once; its descendants stay linked below it, so later
    // gathers still reach them.
    if (root && !detached && !root->dead_) {
      RemoveFromParent(*root);
      detached = true;
    }
    std::size_t end = doomed.size();
    // The whole batch goes inactive before its first OnDestroy is called.
    for (std::size_t i = destroyed; i < end; ++i) doomed[i]->activeInHierarchy_ = false;
    MarkActivity();
    for (; destroyed < end; ++destroyed) {
      PrefetchAhead(doomed, destroyed);
      if (!doomed[destroyed]->dead_) CallDestroyHooks(*doomed[destroyed]);
    }
    gather();
  }
  // The scene stays loaded until its hooks have run.
  if (scene) SetLoaded(*scene, false);
  for (std::size_t k = 0; k < doomed.size(); ++k) {
    PrefetchAhead(doomed, k);
    Bury(*doomed[k]);
  }
}

void World::DestroyComponentNow(Component& c) {
  TeardownScope scope(teardownDepth_);
  GameObject& o = *c.gameObject_;
  // Set before any hook runs, so that hooks already see the component as going away.
  c.destroyRequested_ = c.destroyScheduled_ = true;
  MarkActivity();
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    Unlist(*b);
    if (b->live_) DisableBehaviour(*b);
    if (!b->hostedRoutines_.empty()) routines_.StopAll(*b);
    if (b->awoken_) {
      // Cleared before the call: if OnDestroy destroys this component again, the nested call skips
      // the hook and removes it, and the search below then finds nothing.
      b->awoken_ = false;
      CallSafely(*b, &Behaviour::OnDestroy);
    }
  }
  auto it = std::find_if(o.components_.begin(), o.components_.end(),
                         [&](const auto& p) { return p.get() == &c; });
  if (it == o.components_.end()) return;  // a hook already removed it
  c.MarkDeadFromWorld();
  // Ownership moves to the graveyard instead of ending here, since one of the component's own
  // hooks may still be on the call stack.
  componentGraveyard_.push_back(std::move(*it));
  o.components_.erase(it);
  MarkDirty();
}

// Marks the object dead and keeps its memory until the frame end, so that a hook that destroyed
// its own object can still return through it.
void World::Bury(GameObject& o) {
  if (o.dead_) return;
  MarkDirty();
  o.dead_ = true;
  o.activeInHierarchy_ = false;
  for (auto& c : o.components_) {
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
      b->live_ = false;
      // The pass lists hold raw pointers, so the entries must be gone before FreeGraves releases
      // the memory.
      Unlist(*b);
    }
    c->MarkDeadFromWorld();
  }
  o.MarkDeadFromWorld();
  std::size_t slot = o.worldSlot_;
  if (slot < objects_.size() && objects_[slot].get() == &o) {
    graveyard_.push_back(std::move(objects_[slot]));
    // The last object fills the hole: with five objects and slot 1 buried, the one from slot 4
    // moves to 1 and its worldSlot_ follows. If the buried object was the last, nothing needs a
    // new slot.
    objects_[slot] = std::move(objects_.back());
    objects_.pop_back();
    if (slot < objects_.size()) objects_[slot]->worldSlot_ = slot;
  }
}

// Destructors may release the last hold on a template, whose root then goes too.
void World::FreeGraves() {
  while (!graveyard_.empty() || !componentGraveyard_.empty()) {
    // The lists are moved out first, so whatever destructors bury lands in the members and is
    // freed by the next round.
    auto objects = std::move(graveyard_);
    auto components = std::move(componentGraveyard_);
    graveyard_.clear();
    componentGraveyard_.clear();
    components.clear();
    objects.clear();
  }
}

void World::FlushDestroys(double now) {
  std::vector<PendingDestroy> due;
  // Due entries are taken out before any teardown runs, because hooks may call Destroy and grow
  // pendingDestroys_. Such new requests wait for the next flush.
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
  FreeGraves();
  // Behaviours gone before their first frame (scenes loaded over and over between frames).
  std::erase_if(pendingStarts_, [](const Ref<Behaviour>& r) { return !r; });
}

void World::UnloadScene(int handle) {
  SceneData* scene = FindScene(handle);
  if (!scene || !scene->loaded) return;
  TearDown(nullptr, scene);
  // Done after the teardown, so hooks still see the scene as the active one.
  if (activeHandle_ == handle) activeHandle_ = 0;
}

void World::Shutdown() {
  TeardownScope scope(teardownDepth_);
  for (int handle : loadedScenes()) UnloadScene(handle);
  SceneData* persistent = FindScene(persistentHandle_);
  UnloadScene(persistentHandle_);
  // The persistent scene is marked loaded again, so it remains available, though emptied.
  SetLoaded(*persistent, true);
  // Objects still in staging (never attached) go silently.
  std::vector<GameObject*> rest;
  // Bury reorders objects_ as it removes entries, so the loop below needs its own list.
  for (auto& o : objects_) rest.push_back(o.get());
  for (GameObject* o : rest) Bury(*o);
  routines_.StopEverything();
  pendingStarts_.clear();
  pendingDestroys_.clear();
}

}  // namespace engine
