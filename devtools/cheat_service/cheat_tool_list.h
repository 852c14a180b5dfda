// CheatToolList: a data asset naming debug panels for the tool bar, sorted by Order. Files
// "<name>.toollist.json" under a resource folder: {"_order": 0, "_cheatToolList": ["Ads"]}; an
// unreadable file is logged with its path and loads as none. Shown by tests/cheat_service_test.cpp.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.h"

class CheatToolList : public engine::Asset {
 public:
  static constexpr const char* kExtension = ".toollist.json";

  int _order = 0;                          // sort key, ascending
  std::vector<std::string> _cheatToolList;  // panel ids

  virtual int Order() const { return _order; }
  virtual std::vector<std::string> GetIds() const { return _cheatToolList; }

  // The resource loader of the extension above.
  static std::shared_ptr<engine::Asset> Load(const std::filesystem::path& file, const std::string& path);
};
