/*
 * Gives each object its id and life token, and sends plain new and delete through one shared flag
 * so that memory returns to the allocator it came from.
 */
#include "engine/core/object.h"

#include "engine/core/current.h"
#include "engine/core/detail/object_pool.h"

namespace engine {

namespace {
int NextInstanceId() {
  static int next = 0;
  return ++next;
}
}  // namespace

void* Object::operator new(std::size_t bytes) {
  return detail::kPoolServesObjects ? detail::ObjectPool::Objects().Allocate(bytes) : ::operator new(bytes);
}

void Object::operator delete(void* p, std::size_t bytes) noexcept {
  if (detail::kPoolServesObjects)
    detail::ObjectPool::Objects().Free(p, bytes);
  else
    ::operator delete(p);
}

Object::Object() : life_(std::make_shared<detail::LifeToken>()), instanceId_(NextInstanceId()) {}

// Weak handles share ownership of the token, so it outlives the object and they can still read
// false.
Object::~Object() { life_->alive = false; }

std::string DescribeContext(const Object& object) { return object.ToString(); }

}  // namespace engine
