// ItemInfo: one catalog entry of the inventory: key, icon path, the combination it takes and its
// sounds. The icon is loaded while at least one owner (a slot's name) holds it and unloaded when
// the last one lets go. IsCombinableWith is the combination rule (exact key or "*" mask).
// Main thread. Shown by tests/item_info_test.cpp.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "quest/dialogs/localized_string.h"

namespace engine {
class Object;
}

struct ItemInfo {
  std::string key;               // unique in the catalog
  std::string iconResourcePath;  // sprite path in the built-in resources
  bool canCombine = false;
  std::string combineItemKey;  // key, or mask with "*", of the item this one combines with
  std::string resultItemKey;   // item the combination produces
  std::shared_ptr<engine::AudioClip> customSoundCombine;  // played on a combination onto this item
  std::shared_ptr<engine::AudioClip> UiSelectSound;       // played when the item is selected
  LocalizedString name;                                   // display name (item-name bubble)
  std::set<std::string> iconOwners;                       // who holds the icon now
  std::shared_ptr<engine::Sprite> loadedIcon;             // none while nobody holds it

  const std::string& Key() const { return key; }
  bool CanCombine() const { return canCombine; }
  const std::string& CombineItemKey() const { return combineItemKey; }
  const std::string& ResultItemKey() const { return resultItemKey; }
  const std::shared_ptr<engine::AudioClip>& CustomSoundCombine() const { return customSoundCombine; }

  // Both combinable, and other's key equals this item's combine key or matches it as a mask.
  bool IsCombinableWith(const ItemInfo& other) const;

  // The icon for `owner`; `context` (when given) is the scene object named in the error logged
  // for an empty path.
  std::shared_ptr<engine::Sprite> LoadIcon(const std::string& owner, const engine::Object* context = nullptr);
  void ReleaseIcon(const std::string& owner);
  void FonceUnloadIcon();

 private:
  void UnloadIcon();
};
