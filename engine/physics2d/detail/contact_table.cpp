/*
 * Records Box2D contact begins and ends as events, then folds a batch of them into a count of
 * touching fixture pairs per collider pair. Apply compares each count with its value before the
 * batch to choose a notice. A raised Enter must be reported through MarkEntered, because Apply and
 * Remove produce an Exit only for pairs marked that way.
 */
#include "engine/physics2d/detail/contact_table.h"

#include <algorithm>

#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/detail/shape_list.h"

namespace engine::detail {

void ContactRecorder::Record(b2Contact& contact, bool begin) {
  b2Fixture* fa = contact.GetFixtureA();
  b2Fixture* fb = contact.GetFixtureB();
  auto* a = reinterpret_cast<Collider2D*>(fa->GetUserData().pointer);
  auto* b = reinterpret_cast<Collider2D*>(fb->GetUserData().pointer);
  if (!a || !b) return;
  ContactEvent e;
  e.a = a;
  e.b = b;
  // The ids are copied so that an end event still finds its pair after the Ref has gone empty.
  e.idA = a->GetInstanceID();
  e.idB = b->GetInstanceID();
  e.begin = begin;
  e.sensor = fa->IsSensor() || fb->IsSensor();
  e.relativeVelocity = FromB2(fa->GetBody()->GetLinearVelocity() - fb->GetBody()->GetLinearVelocity());
  events_.push_back(std::move(e));
}

std::vector<ContactNotice> ContactTable::Apply(std::vector<ContactEvent> events) {
  for (auto& [key, pair] : pairs_) pair.before = pair.touching;
  for (ContactEvent& e : events) {
    // Sorting the ids gives one key per pair: 7 with 3 and 3 with 7 both become (3, 7).
    const PairKey key{std::min(e.idA, e.idB), std::max(e.idA, e.idB)};
    auto it = pairs_.find(key);
    if (!e.begin) {
      // The pair may be absent here, for instance after Remove dropped it.
      if (it != pairs_.end()) --it->second.touching;
      continue;
    }
    if (!e.a || !e.b) continue;
    if (it == pairs_.end()) {
      Pair fresh;
      fresh.a = e.a;
      fresh.b = e.b;
      fresh.serial = ++nextSerial_;
      it = pairs_.emplace(key, std::move(fresh)).first;
    }
    Pair& p = it->second;
    // Set only when the count rises from zero. The event may name the colliders in the opposite
    // order to the stored pair, which flips the sign.
    if (p.touching <= 0) p.relativeVelocity = p.a == e.a ? e.relativeVelocity : -e.relativeVelocity;
    ++p.touching;
    p.trigger = e.sensor;
  }
  std::vector<ContactNotice> enters, stays, exits;
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    Pair& p = it->second;
    ContactNotice n{ContactPhase::Enter, it->first, p.serial, p.a, p.b, p.trigger, p.relativeVelocity};
    // A pair that began and ended within one batch has before at 0 and vanishes without a notice.
    // A rebuilt fixture goes from 1 to 0 and back to 1, so it gets Stay.
    if (p.touching <= 0) {
      if (p.before > 0 && p.entered) {
        n.phase = ContactPhase::Exit;
        exits.push_back(std::move(n));
      }
      it = pairs_.erase(it);
      continue;
    }
    if (p.before > 0) {
      n.phase = ContactPhase::Stay;
      stays.push_back(std::move(n));
    } else {
      enters.push_back(std::move(n));
    }
    ++it;
  }
  enters.insert(enters.end(), std::make_move_iterator(stays.begin()), std::make_move_iterator(stays.end()));
  enters.insert(enters.end(), std::make_move_iterator(exits.begin()), std::make_move_iterator(exits.end()));
  return enters;
}

std::vector<ContactNotice> ContactTable::Remove(int colliderId) {
  std::vector<ContactNotice> exits;
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->first.lo != colliderId && it->first.hi != colliderId) {
      ++it;
      continue;
    }
    const Pair& p = it->second;
    if (p.entered) exits.push_back({ContactPhase::Exit, it->first, p.serial, p.a, p.b, p.trigger, Vector2::zero()});
    it = pairs_.erase(it);
  }
  return exits;
}

// The serial tells a pair from a later one with the same ids, so an old notice does not match
// after the pair was dropped and made again.
bool ContactTable::IsCurrent(const ContactNotice& notice) const {
  auto it = pairs_.find(notice.key);
  return it != pairs_.end() && it->second.serial == notice.serial && it->second.touching > 0;
}

void ContactTable::MarkEntered(const ContactNotice& notice) {
  auto it = pairs_.find(notice.key);
  if (it != pairs_.end() && it->second.serial == notice.serial) it->second.entered = true;
}

}  // namespace engine::detail
