/*
 * Turns an asset type and an extensionless path into a shared asset: Load looks in the cache,
 * resolves the path below Resources, tries the loader's extensions and stores the result. LoadAll
 * lists a folder and sends each name through Load, so both fill the same cache. A loader may load
 * further resources, and loading_ holds that chain to stop cycles and excessive depth. The
 * Resources functions forward to the current ResourceCache.
 */
#include "engine/core/resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/current.h"
#include "engine/core/detail/safe_path.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

namespace fs = std::filesystem;

Template::~Template() {
  if (GameObject* r = root_.get()) {
    // A template can outlive the world, for instance in the static cache below, so the world is
    // asked for only while one is current.
    if (HasCurrent<World>()) Current<World>().DestroyImmediate(*r);
  }
}

template <>
ResourceCache& DefaultInstance<ResourceCache>() {
  static ResourceCache cache;
  return cache;
}

ResourceCache::ResourceCache(fs::path contentRoot) : root_(std::move(contentRoot)) {}

ResourceCache::~ResourceCache() = default;

void ResourceCache::SetContentRoot(fs::path root) {
  root_ = std::move(root);
  // Keys hold the relative path without the root, so old entries would answer for files of the new
  // root.
  cache_.clear();
}

void ResourceCache::RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader) {
  // Registering a type again replaces its extensions and loader; assets already cached stay.
  loaders_[type] = Entry{std::move(extensions), std::move(loader)};
}

fs::path ResourceCache::Resolve(std::string_view path, bool logRefusal) const {
  fs::path folder = root_ / "Resources";
  fs::path file = folder / fs::path(path);
  if (!detail::IsPlainRelativePath(path) || !detail::ResolvesInside(folder, file)) {
    if (logRefusal) Debug::LogError("RESOURCES: refused path '" + std::string(path) + "' (it leaves the resource folder)");
    return {};
  }
  return file;
}

std::shared_ptr<Asset> ResourceCache::Load(std::type_index type, std::string_view path) {
  auto loader = loaders_.find(type);
  if (loader == loaders_.end()) {
    ENGINE_ASSERT(false, "Resources: no loader for this asset type");
    return nullptr;
  }
  // The type is part of the key, so one path can hold a text and a template side by side.
  std::string key = std::string(type.name()) + '\n' + std::string(path);
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  fs::path base = Resolve(path);
  if (base.empty()) return nullptr;
  // If A loads B and B loads A, loading_ is {A, B} when A comes round again. The cache cannot
  // catch this, because A is stored only after its loader returns.
  if (std::find(loading_.begin(), loading_.end(), key) != loading_.end()) {
    Debug::LogError("RESOURCES: '" + std::string(path) + "' includes itself");
    return nullptr;
  }
  for (const std::string& ext : loader->second.extensions) {
    fs::path file = base;
    // Appends to the file name and replaces nothing: "hero.v2" with ".txt" becomes "hero.v2.txt".
    file += ext;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) continue;
    // Resolve checked the path without its extension; the full file name can be a link of its own,
    // so it is checked too.
    if (!detail::ResolvesInside(root_ / "Resources", file)) {
      Debug::LogError("RESOURCES: refused path '" + std::string(path) + "' (it leaves the resource folder)");
      return nullptr;
    }
    if (loading_.size() >= kMaxNestedLoads) {
      Debug::LogError("RESOURCES: '" + std::string(path) + "' is nested in more than " +
                      std::to_string(kMaxNestedLoads) + " resources being loaded");
      return nullptr;
    }
    loading_.push_back(key);
    std::shared_ptr<Asset> asset = loader->second.loader(file, std::string(path));
    loading_.pop_back();
    // The first existing file decides: if its loader fails, later extensions are not tried, and
    // nothing is cached, so the next Load tries again.
    if (!asset) return nullptr;
    std::string name = fs::path(path).filename().string();
    asset->SetIdentity(name, std::string(path));
    cache_[key] = asset;
    return asset;
  }
  return nullptr;
}

std::vector<std::shared_ptr<Asset>> ResourceCache::LoadAll(std::type_index type, std::string_view folder) {
  std::vector<std::shared_ptr<Asset>> out;
  auto loader = loaders_.find(type);
  if (loader == loaders_.end()) return out;
  fs::path dir = folder.empty() ? root_ / "Resources" : Resolve(folder);
  if (dir.empty()) return out;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    if (!e.is_regular_file()) continue;
    std::string file = e.path().filename().string();
    // "hero.prefab.json" with ".prefab.json" gives "hero". The size must be strictly greater, so a
    // file named just ".txt" does not yield an empty name.
    for (const std::string& ext : loader->second.extensions)
      if (file.size() > ext.size() && file.compare(file.size() - ext.size(), ext.size(), ext) == 0) {
        names.push_back(file.substr(0, file.size() - ext.size()));
        break;
      }
  }
  // Directory order is unspecified, so sorting makes the result repeatable. It also puts equal
  // names together for unique: "intro.txt" and "intro.json" both give "intro", which must load
  // once.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  for (const std::string& n : names) {
    std::string path = folder.empty() ? n : std::string(folder) + "/" + n;
    if (auto a = Load(type, path)) out.push_back(a);
  }
  return out;
}

int ResourceCache::UnloadUnusedAssets() {
  int removed = 0;
  // Dropping one asset may leave another (that only it held) unused: repeat until none goes.
  for (bool again = true; again;) {
    again = false;
    for (auto it = cache_.begin(); it != cache_.end();) {
      // A count of 1 is the cache's own reference. If A holds B and B is visited first, B counts 2
      // and stays until the next round, after A has gone.
      if (it->second.use_count() == 1 && it->second->unloadable()) {
        it = cache_.erase(it);
        ++removed;
        again = true;
      } else {
        ++it;
      }
    }
  }
  return removed;
}

bool ResourceCache::UnloadAsset(const std::shared_ptr<Asset>& asset) {
  if (!asset || !asset->unloadable()) return false;
  // The map is keyed by type and path, so finding an asset by pointer takes a full scan.
  for (auto it = cache_.begin(); it != cache_.end(); ++it) {
    if (it->second == asset) {
      cache_.erase(it);
      return true;
    }
  }
  return false;
}

void ResourceCache::Clear() { cache_.clear(); }

std::shared_ptr<Asset> Resources::LoadUntyped(std::type_index type, std::string_view path) {
  return Current<ResourceCache>().Load(type, path);
}

std::vector<std::shared_ptr<Asset>> Resources::LoadAllUntyped(std::type_index type, std::string_view folder) {
  return Current<ResourceCache>().LoadAll(type, folder);
}

int Resources::UnloadUnusedAssets() { return Current<ResourceCache>().UnloadUnusedAssets(); }

bool Resources::UnloadAsset(const std::shared_ptr<Asset>& asset) { return Current<ResourceCache>().UnloadAsset(asset); }

}  // namespace engine
