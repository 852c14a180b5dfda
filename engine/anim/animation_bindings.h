// AnimationBindings: the properties clips may animate, by (component type name, property): floats
// (setter and getter) and strings (a sprite by resource path). Built in: Transform
// localPosition/localScale/localEulerAngles .x/.y/.z, GameObject "active", color.r/g/b/a of
// SpriteRenderer, Image and Text, CanvasGroup "alpha", and "sprite" of SpriteRenderer and Image
// (loaded through Resources; "" clears it). Other modules add theirs with AddFloat/AddString.
// One per context (Current<>()). Shown by animation_clip_test.cpp and graphics_bindings_test.cpp.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/core/game_object.h"

namespace engine {

// How a clip reaches one property on the object a curve's path leads to.
struct FloatBinding {
  std::function<Object*(GameObject&)> find;  // the owner of the property, or null
  std::function<void(Object&, float)> set;
  std::function<float(Object&)> get;
};

struct StringBinding {
  std::function<Object*(GameObject&)> find;
  std::function<void(Object&, const std::string&)> set;
};

class AnimationBindings {
 public:
  // Registers the built-in properties.
  AnimationBindings();

  // T is a component type, or GameObject for properties of the object itself. A pair that is
  // already registered is a programmer error: asserted, the first registration stays.
  template <class T>
  void AddFloat(std::string typeName, std::string property, std::function<void(T&, float)> set,
                std::function<float(T&)> get) {
    FloatBinding b;
    b.find = &FindTarget<T>;
    b.set = [set = std::move(set)](Object& o, float v) { set(static_cast<T&>(o), v); };
    b.get = [get = std::move(get)](Object& o) { return get(static_cast<T&>(o)); };
    Insert(Key(typeName, property), std::move(b));
  }
  template <class T>
  void AddString(std::string typeName, std::string property, std::function<void(T&, const std::string&)> set) {
    StringBinding b;
    b.find = &FindTarget<T>;
    b.set = [set = std::move(set)](Object& o, const std::string& v) { set(static_cast<T&>(o), v); };
    Insert(Key(typeName, property), std::move(b));
  }

  // Null when the pair is not registered.
  const FloatBinding* FindFloat(std::string_view typeName, std::string_view property) const;
  const StringBinding* FindString(std::string_view typeName, std::string_view property) const;

 private:
  template <class T>
  static Object* FindTarget(GameObject& o) {
    static_assert(std::is_base_of_v<Object, T>, "bindings are on components or the object");
    if constexpr (std::is_same_v<T, GameObject>)
      return &o;
    else
      return o.GetComponent<T>();
  }
  static std::string Key(std::string_view typeName, std::string_view property);
  void Insert(const std::string& key, FloatBinding binding);
  void Insert(const std::string& key, StringBinding binding);

  std::unordered_map<std::string, FloatBinding> floats_;
  std::unordered_map<std::string, StringBinding> strings_;
};

}  // namespace engine
