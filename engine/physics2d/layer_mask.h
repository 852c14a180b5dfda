// LayerMask: a bit per object layer (0..31), with the layer-name table of the current physics
// world (built in: 0 Default, 1 TransparentFX, 2 Ignore Raycast, 4 Water, 5 UI). Without an
// installed world the built-in names are read and SetLayerName asserts. Shown by layer_mask_test.cpp.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerNames {
 public:
  static constexpr int kCount = 32;
  LayerNames();
  // Empty for an unnamed or out-of-range layer.
  const std::string& Name(int layer) const;
  // -1 when no layer has the name.
  int Find(std::string_view name) const;
  // False for an out-of-range layer.
  bool Set(int layer, std::string name);

 private:
  std::array<std::string, kCount> names_;
};

struct LayerMask {
  int value = 0;  // bit per layer

  constexpr LayerMask() = default;
  constexpr LayerMask(int bits) : value(bits) {}    // NOLINT: converts like the int it wraps
  constexpr operator int() const { return value; }  // NOLINT

  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  // The bits of the named layers; an unknown name is logged and adds nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  static void SetLayerName(int layer, std::string name);
};

}  // namespace engine
