#include "engine/core/object.h"

#include "engine/core/current.h"

namespace engine {

namespace {
int NextInstanceId() {
  static int next = 0;
  return ++next;
}
}  // namespace

Object::Object() : life_(std::make_shared<detail::LifeToken>()), instanceId_(NextInstanceId()) {}

Object::~Object() { life_->alive = false; }

std::string DescribeContext(const Object& object) { return object.ToString(); }

}  // namespace engine
