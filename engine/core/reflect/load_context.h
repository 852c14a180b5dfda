// LoadContext: the state of reading one scene or template file: where we are (file, object
// path, component, field) for error texts, the id table of the file, and references waiting
// for every object to exist. CopyContext: the original-to-copy table of an Instantiate.
// Shown by scene_loader_test.cpp.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/fwd.h"
#include "engine/core/object.h"

namespace engine {

class LoadContext {
 public:
  LoadContext(std::string file, const TypeRegistry& registry, ResourceCache* resources);

  // "SCENE: <file>: <object path> (<Component>).<field>: <message>" (an object's own keys:
  // "<object path>: <key>: <message>"), logged and kept.
  void Error(const std::string& message);
  const std::vector<std::string>& errors() const { return errors_; }

  // Ids are local to a file (a template is a file of its own); an object that died since it got
  // its id is not found.
  void DefineId(long long id, Object* object);
  Object* Lookup(long long id) const;

  // Runs once every object of the file exists, with the location restored for errors.
  void Defer(std::function<void(LoadContext&)> fixup);
  void RunFixups();

  const TypeRegistry& registry() const { return *registry_; }
  ResourceCache* resources() const { return resources_; }
  const std::string& file() const { return file_; }

  std::string objectPath;
  std::string component;
  std::string field;

 private:
  struct Fixup {
    std::function<void(LoadContext&)> fn;
    std::string objectPath, component, field;
  };
  std::string file_;
  const TypeRegistry* registry_;
  ResourceCache* resources_;
  std::unordered_map<long long, Object*> ids_;
  std::vector<Fixup> fixups_;
  std::vector<std::string> errors_;
};

class CopyContext {
 public:
  void Map(const Object* original, Object* copy) { map_[original] = copy; }
  // The copy of an object inside the copied subtree, or the object itself.
  Object* Remap(Object* original) const {
    auto it = map_.find(original);
    return it == map_.end() ? original : it->second;
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

}  // namespace engine
