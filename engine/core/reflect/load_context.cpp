/*
 * Tracks where a load has got to and turns that position into error texts, while collecting ids
 * and postponed work. Readers set the public location strings, and Error and Defer take them as
 * they stand at the moment of the call. Ids must be defined before a fixup looks them up, so
 * RunFixups comes last.
 */
#include "engine/core/reflect/load_context.h"

#include "engine/core/log.h"

namespace engine {

LoadContext::LoadContext(std::string file, const TypeRegistry& registry, ResourceCache* resources)
    : file_(std::move(file)), registry_(&registry), resources_(resources) {}

void LoadContext::Error(const std::string& message) {
  std::string where = file_;
  if (!objectPath.empty()) where += ": " + objectPath;
  if (!component.empty()) where += " (" + component + ")";
  if (!field.empty()) where += (component.empty() ? ": " : ".") + field;
  std::string text = "SCENE: " + where + ": " + message;
  Debug::LogError(text);
  errors_.push_back(std::move(text));
}

void LoadContext::DefineId(long long id, Object* object) {
  // emplace never overwrites, so after a duplicate the first object keeps the id.
  if (!ids_.emplace(id, object).second) Error("id " + std::to_string(id) + " is used twice");
}

Object* LoadContext::Lookup(long long id) const {
  auto it = ids_.find(id);
  return it == ids_.end() || !it->second->IsAlive() ? nullptr : it->second;
}

void LoadContext::Defer(std::function<void(LoadContext&)> fixup) {
  fixups_.push_back(Fixup{std::move(fixup), objectPath, component, field});
}

void LoadContext::RunFixups() {
  // Taking the list out first lets a fixup call Defer without disturbing this loop. New entries
  // land in the emptied fixups_ and run in the recursive call below, so a fixup that defers itself
  // without end would never finish.
  auto fixups = std::move(fixups_);
  fixups_.clear();
  std::string p = objectPath, c = component, f = field;
  for (Fixup& x : fixups) {
    objectPath = x.objectPath;
    component = x.component;
    field = x.field;
    x.fn(*this);
  }
  objectPath = p;
  component = c;
  field = f;
  if (!fixups_.empty()) RunFixups();
}

}  // namespace engine
