/*
 * Decides which items combine and shares one loaded icon among named owners. The combination test
 * tries the exact key first and builds a regular expression only when that fails. Icon loading is
 * lazy, and both release paths end in UnloadIcon.
 */
#include "quest/inventory/item_info.h"

#include <iterator>

// GCC 12 reports a false maybe-uninitialized inside <regex> when built with the sanitizers.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <regex>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace {

// Turns "key_*" into "key_\w*", so the star covers letters, digits and underscores, or nothing.
// Other characters are copied unescaped and keep their regex meaning.
std::string MaskToExpression(const std::string& mask) {
  std::string expression;
  for (char c : mask) {
    if (c == '*')
      expression += "\\w*";
    else
      expression += c;
  }
  return expression;
}

}  // namespace

bool ItemInfo::IsCombinableWith(const ItemInfo& other) const {
  if (!canCombine || !other.canCombine) return false;
  if (other.key == combineItemKey) return true;

  const std::string expression = MaskToExpression(combineItemKey);
  std::regex pattern;
  try {
    pattern = std::regex(expression, std::regex::ECMAScript);
  } catch (const std::regex_error&) {
    engine::Debug::LogError("ItemInfo: combine key '" + combineItemKey + "' of '" + key + "' is not a valid mask");
    return false;
  }
  auto begin = std::sregex_iterator(other.key.begin(), other.key.end(), pattern);
  const auto end = std::sregex_iterator();
  const auto count = std::distance(begin, end);
  engine::Debug::Log("s " + other.key + ", m " + expression + ", matches.Count " + std::to_string(count));
  // The single match must span the whole key: with "key_*", "key_red" passes, while "old_key_red"
  // fails because only "key_red" matched. The count test comes first, so begin is never
  // dereferenced when there is no match.
  return count == 1 && begin->str() == other.key;
}

std::shared_ptr<engine::Sprite> ItemInfo::LoadIcon(const std::string& owner, const engine::Object* context) {
  if (iconResourcePath.empty()) {
    if (engine::Application::isPlaying())
      engine::Debug::LogError("ItemInfo.LoadIcon: iconReference.RuntimeKey is null. This=" + name.Text(), context);
    return nullptr;
  }
  if (!loadedIcon) loadedIcon = engine::Resources::Load<engine::Sprite>(iconResourcePath);
  // Owners form a set, so one name loading twice still needs just one release.
  iconOwners.insert(owner);
  return loadedIcon;
}

void ItemInfo::ReleaseIcon(const std::string& owner) {
  if (iconOwners.erase(owner) == 0) return;
  if (iconOwners.empty()) UnloadIcon();
}

void ItemInfo::FonceUnloadIcon() {
  iconOwners.clear();
  UnloadIcon();
}

void ItemInfo::UnloadIcon() {
  if (!loadedIcon) return;
  engine::Resources::UnloadAsset(loadedIcon);
  loadedIcon.reset();
}
