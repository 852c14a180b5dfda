// ContactRecorder and ContactTable. The recorder is Box2D's contact listener: it only writes
// begin and end events, during a step or when fixtures go away. The table turns them, after the
// step, into Enter/Stay/Exit notices per collider pair (counting touching fixture pairs, so a
// rebuilt shape that still touches stays entered). Shown by contact2d_test.cpp.
#pragma once

#include <box2d/box2d.h>

#include <compare>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/physics2d/fwd.h"

namespace engine::detail {

struct ContactEvent {
  Ref<Collider2D> a, b;
  int idA = 0, idB = 0;
  bool begin = false;
  bool sensor = false;
  Vector2 relativeVelocity;  // a's body velocity minus b's, when it began
};

class ContactRecorder final : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override { Record(*contact, true); }
  void EndContact(b2Contact* contact) override { Record(*contact, false); }
  std::vector<ContactEvent> Take() { return std::move(events_); }

 private:
  void Record(b2Contact& contact, bool begin);
  std::vector<ContactEvent> events_;
};

enum class ContactPhase { Enter, Stay, Exit };

struct PairKey {
  int lo = 0, hi = 0;
  auto operator<=>(const PairKey&) const = default;
};

struct ContactNotice {
  ContactPhase phase = ContactPhase::Enter;
  PairKey key;
  std::uint64_t serial = 0;
  Ref<Collider2D> a, b;
  bool trigger = false;
  Vector2 relativeVelocity;  // a's minus b's, for Enter
};

class ContactTable {
 public:
  // Notices of one step, in pair order: enters, stays and exits.
  std::vector<ContactNotice> Apply(std::vector<ContactEvent> events);
  // Drops every pair of the collider; exits for those whose enter was raised.
  std::vector<ContactNotice> Remove(int colliderId);
  // The pair of an Enter or Stay notice still exists as it was.
  bool IsCurrent(const ContactNotice& notice) const;
  void MarkEntered(const ContactNotice& notice);

 private:
  struct Pair {
    Ref<Collider2D> a, b;
    int touching = 0;
    int before = 0;
    bool trigger = false;
    bool entered = false;
    std::uint64_t serial = 0;
    Vector2 relativeVelocity;
  };
  std::map<PairKey, Pair> pairs_;
  std::uint64_t nextSerial_ = 0;
};

}  // namespace engine::detail
