/*
 * Translates between layer names, indices and mask bits through a table of 32 strings. The static
 * LayerMask calls read whichever table is current, so a name can resolve differently once a world
 * with its own names is installed.
 */
#include "engine/physics2d/layer_mask.h"

#include "engine/core/current.h"
#include "engine/core/log.h"

namespace engine {

// One shared fallback table for reads without a world. SetLayerName refuses to run in that state,
// which keeps these names unchanged.
template <>
LayerNames& DefaultInstance<LayerNames>() {
  static LayerNames builtIn;
  return builtIn;
}

LayerNames::LayerNames() {
  names_[0] = "Default";
  names_[1] = "TransparentFX";
  names_[2] = "Ignore Raycast";
  names_[4] = "Water";
  names_[5] = "UI";
}

const std::string& LayerNames::Name(int layer) const {
  // Static, so the reference returned for an out-of-range layer outlives the call.
  static const std::string none;
  return layer >= 0 && layer < kCount ? names_[static_cast<std::size_t>(layer)] : none;
}

int LayerNames::Find(std::string_view name) const {
  // Unnamed slots hold empty strings; without this check an empty name would match layer 3 in the
  // built-in table.
  if (name.empty()) return -1;
  // When two layers share a name, the lowest index wins.
  for (int i = 0; i < kCount; ++i)
    if (names_[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

bool LayerNames::Set(int layer, std::string name) {
  if (layer < 0 || layer >= kCount) return false;
  names_[static_cast<std::size_t>(layer)] = std::move(name);
  return true;
}

int LayerMask::NameToLayer(std::string_view name) { return Current<LayerNames>().Find(name); }

std::string LayerMask::LayerToName(int layer) { return Current<LayerNames>().Name(layer); }

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  // Unsigned because layer 31 uses the top bit. "Default" and "UI" give 1 | 32 = 33.
  unsigned bits = 0;
  for (std::string_view name : names) {
    const int layer = NameToLayer(name);
    if (layer < 0) {
      Debug::LogWarning("PHYSICS2D: GetMask: no layer is named '" + std::string(name) + "'");
      continue;
    }
    bits |= 1u << layer;
  }
  return static_cast<int>(bits);
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (!ENGINE_ASSERT(HasCurrent<LayerNames>(), "LayerMask::SetLayerName: no physics world is installed")) return;
  if (!Current<LayerNames>().Set(layer, std::move(name)))
    ENGINE_ASSERT(false, "LayerMask::SetLayerName: layer " + std::to_string(layer) + " is out of range");
}

}  // namespace engine
