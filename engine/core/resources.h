// ResourceCache: assets by path relative to <content>/Resources without extension, through
// per-type loaders, cached until UnloadUnusedAssets finds nobody else holding them. A missing
// resource is none and logs nothing; a path leaving the resource folder (also through links) is
// refused with an error. `Resources` is the static front. Shown by resources_test.cpp.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/asset.h"

namespace engine {

// A resource whose loading loads another (a template holding a template) nests at most this deep.
inline constexpr std::size_t kMaxNestedLoads = 64;

// Core loaders: text (.txt, .json) and templates (.prefab.json); sprites and audio register theirs.
class ResourceCache {
 public:
  // Builds an asset from a file; nullptr when the file cannot be used (the loader logs why).
  using Loader = std::function<std::shared_ptr<Asset>(const std::filesystem::path& file, const std::string& path)>;

  explicit ResourceCache(std::filesystem::path contentRoot = {});
  ~ResourceCache();

  const std::filesystem::path& contentRoot() const { return root_; }
  void SetContentRoot(std::filesystem::path root);

  // Extensions are tried in order, e.g. {".prefab.json"}.
  void RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader);

  std::shared_ptr<Asset> Load(std::type_index type, std::string_view path);
  std::vector<std::shared_ptr<Asset>> LoadAll(std::type_index type, std::string_view folder);
  // Drops cached assets that only the cache still holds; returns how many went.
  int UnloadUnusedAssets();
  // Drops this asset from the cache (templates stay); holders keep their copy. False when the
  // cache does not hold it.
  bool UnloadAsset(const std::shared_ptr<Asset>& asset);
  void Clear();
  // Resolves a resource path to a file below the root; empty when it would escape.
  std::filesystem::path Resolve(std::string_view path, bool logRefusal = true) const;
  std::size_t cachedCount() const { return cache_.size(); }

 private:
  struct Entry {
    std::vector<std::string> extensions;
    Loader loader;
  };
  std::filesystem::path root_;
  std::unordered_map<std::type_index, Entry> loaders_;
  std::unordered_map<std::string, std::shared_ptr<Asset>> cache_;  // key: type + '\n' + path
  std::vector<std::string> loading_;                                // paths being loaded (cycles)
};

struct Resources {
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(LoadUntyped(std::type_index(typeid(T)), path));
  }
  template <class T>
  static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> out;
    for (auto& a : LoadAllUntyped(std::type_index(typeid(T)), folder)) out.push_back(std::static_pointer_cast<T>(a));
    return out;
  }
  static int UnloadUnusedAssets();
  static bool UnloadAsset(const std::shared_ptr<Asset>& asset);

 private:
  static std::shared_ptr<Asset> LoadUntyped(std::type_index type, std::string_view path);
  static std::vector<std::shared_ptr<Asset>> LoadAllUntyped(std::type_index type, std::string_view folder);
};

}  // namespace engine
