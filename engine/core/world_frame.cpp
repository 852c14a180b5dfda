// World: the per-frame hook passes, application broadcasts and object queries.
#include <algorithm>

#include "engine/core/current.h"
#include "engine/core/guarded_call.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

// Runs the hook under a guard, so that one that throws does not break off the loop or teardown
// that called it.
void World::CallSafely(Behaviour& b, void (Behaviour::*hook)()) {
  CallGuarded([&] { (b.*hook)(); }, "unknown exception", &b);
}

void World::RunPendingStarts() {
  // Behaviours queued by a Start hook go into the emptied member list and wait for the next call.
  auto pending = std::move(pendingStarts_);
  pendingStarts_.clear();
  for (Ref<Behaviour>& r : pending) {
    Behaviour* b = r.get();
    if (!b) continue;
    b->startPending_ = false;
    // A behaviour skipped here is no longer queued, as startPending_ is already cleared.
    if (b->started_ || !b->live_ || b->destroyScheduled_) continue;
    b->started_ = true;
    // RebuildPassLists accepts only started behaviours, so starting one changes what the lists
    // should hold.
    MarkDirty();
    CallSafely(*b, &Behaviour::Start);
  }
}

// Nulls the entry instead of erasing it, because a pass may be walking the list by index. A
// negative pass means all three lists; a slot of -1 means not listed, so repeated calls do no
// harm.
void World::Unlist(Behaviour& b, int pass) {
  for (int p = 0; p < 3; ++p) {
    if ((pass >= 0 && p != pass) || b.passSlots_[p] < 0) continue;
    passLists_[p][static_cast<std::size_t>(b.passSlots_[p])] = nullptr;
    b.passSlots_[p] = -1;
    passListsHaveGaps_ = true;
  }
}

// Compacts the lists in place and keeps their order: [A, null, B, C] becomes [A, B, C], with B now
// at slot 1 and C at slot 2. This must not run during a pass, whose index and size would no longer
// fit.
void World::ClosePassListGaps() {
  for (int p = 0; p < 3; ++p) {
    std::vector<Behaviour*>& list = passLists_[p];
    // Entries before the first gap keep their slots, so the work starts there.
    std::size_t out = static_cast<std::size_t>(std::find(list.begin(), list.end(), nullptr) - list.begin());
    for (std::size_t i = out; i < list.size(); ++i)
      if (Behaviour* b = list[i]) {
        b->passSlots_[p] = static_cast<int>(out);
        list[out++] = b;
      }
    list.resize(out);
  }
  passListsHaveGaps_ = false;
}

void World::RebuildPassLists() {
  for (int p = 0; p < 3; ++p) {
    // Old slots are reset first; otherwise a behaviour left out of the new lists would keep an
    // index that now belongs to another, and Unlist would null the wrong entry.
    for (Behaviour* b : passLists_[p])
      if (b) b->passSlots_[p] = -1;
    passLists_[p].clear();
  }
  ForEachObject(
      [this](GameObject& o) {
        for (auto& c : o.components_) {
          auto* b = dynamic_cast<Behaviour*>(c.get());
          if (!b || !b->started_ || !b->live_ || b->destroyScheduled_) continue;
          // A set bit p keeps the behaviour out of list p: a mask of 5 has bits 0 and 2 set, which
          // leaves only list 1, the Update pass.
          for (int p = 0; p < 3; ++p)
            if (!(b->unusedPasses_ & (1u << p))) {
              b->passSlots_[p] = static_cast<int>(passLists_[p].size());
              passLists_[p].push_back(b);
            }
        }
      },
      false);
  passListsDirty_ = false;
  passListsHaveGaps_ = false;
}

// Brings the lists up to date once, before the first hook. A full rebuild also removes gaps, so
// closing them is needed only when no rebuild is due.
template <int Pass>
void World::RunPass() {
  if (passListsDirty_)
    RebuildPassLists();
  else if (passListsHaveGaps_)
    ClosePassListGaps();
  // Hooks only flag that the lists need a rebuild and null the entries of behaviours that stop
  // being runnable, so the list keeps its size during the pass.
  const std::vector<Behaviour*>& list = passLists_[Pass];
  const std::size_t n = list.size();
  std::size_t i = 0;
  Behaviour* b = nullptr;
  // One guarded run over the rest of the list; after a throw it goes on past the thrower.
  auto run = [&] {
    for (; i < n; ++i) {
      // A hook earlier in this pass may have nulled the entry.
      if (!(b = list[i])) continue;
      if constexpr (Pass == 0)
        b->FixedUpdate();
      else if constexpr (Pass == 1)
        b->Update();
      else
        b->LateUpdate();
    }
  };
  // If the hook at index 2 of 5 throws, i is still 2, so the increment resumes the run at 3. One
  // guard thus covers many hooks and is entered again only after a throw.
  while (i < n)
    if (!CallGuarded(run, "unknown exception", [&b] { return b; })) ++i;
}

void World::RunFixedUpdate() { RunPass<0>(); }
void World::RunUpdate() { RunPass<1>(); }
void World::RunLateUpdate() { RunPass<2>(); }

namespace {
// Collects the targets before calling any of them, so hooks may change the hierarchy freely. A
// target destroyed meanwhile is skipped through its Ref, but one merely disabled meanwhile is
// still called.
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
    if (Behaviour* b = r.get()) CallGuarded([&] { fn(*b); }, "unknown exception", b);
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

namespace {
// Depth-first: the first object of the subtree that `match` accepts.
GameObject* Walk(GameObject& o, const std::function<bool(GameObject&)>& match, bool includeInactive) {
  // An inactive object hides its whole subtree.
  if (!includeInactive && !o.activeInHierarchy()) return nullptr;
  if (match(o)) return &o;
  for (GameObject* c : o.children())
    if (GameObject* found = Walk(*c, match, includeInactive)) return found;
  return nullptr;
}
}  // namespace

// A search whose match never accepts, so it visits everything in the order of FindObject.
void World::ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) const {
  FindObject(
      [&](GameObject& o) {
        fn(o);
        return false;
      },
      includeInactive);
}

// Searches the persistent scene first, then the other open scenes in list order. The root lists
// are walked in place, so match must not change them.
GameObject* World::FindObject(const std::function<bool(GameObject&)>& match, bool includeInactive) const {
  auto visit = [&](const SceneData& s) -> GameObject* {
    for (GameObject* root : s.roots)
      if (GameObject* found = Walk(*root, match, includeInactive)) return found;
    return nullptr;
  };
  if (const SceneData* p = FindScene(persistentHandle_))
    if (GameObject* found = visit(*p)) return found;
  for (const SceneData* s : openScenes_)
    if (!s->persistent)
      if (GameObject* found = visit(*s)) return found;
  return nullptr;
}

// "/A/B" accepts A only as a root, while "A/B" starts from any active object named A. An empty
// path or a lone slash finds nothing.
GameObject* World::Find(std::string_view path) const {
  bool fromRoot = !path.empty() && path.front() == '/';
  if (fromRoot) path.remove_prefix(1);
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    auto slash = path.find('/');
    // A trailing slash adds no part, but a double one does: "A//B" splits into A, an empty name
    // and B.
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
        // When descend fails, found stays null and the next object with the first name is tried.
        // After a hit the remaining visits return at once, since ForEachObject cannot stop early.
        if (found || o.name_ != parts[0]) return;
        if (fromRoot && o.parent_) return;
        found = descend(&o);
      },
      false);
  return found;
}

}  // namespace engine
