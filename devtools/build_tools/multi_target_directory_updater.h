// AMultiTargetDirectoryUpdater: before a build for a store, puts that store's service files into
// one destination folder of the project: validates the store folders (moving back files a rule
// expects in a store folder from the destination), clears from the destination every file any
// store folder holds plus junk files and emptied folders, then copies the store's folder in.
// Paths are project paths ("Assets/..."), resolved below projectRoot. A failure stops the step
// with its message (BuildStepError); what was moved or deleted stays so. A project derives its
// folders and rules. Shown by tests/build_tools_test.cpp.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/app_config/store_id.h"

class AMultiTargetDirectoryUpdater {
 public:
  using StoreId = QuorSubmodules::QuorCommon::StoreImplementations::Stores::StoreId;

  struct CheckRule {
    StoreId storeId = StoreId::DEFAULT;
    std::vector<std::string> fileNames;  // files this store's folder must hold
    bool stopIfNotExist = false;         // a missing file stops the step instead of a report
  };

  class BuildStepError : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  virtual ~AMultiTargetDirectoryUpdater() = default;

  virtual std::string DirDst() const = 0;              // project path beginning with "Assets"
  virtual std::string DirSrcPlatformRoot() const = 0;  // one folder per store name below it
  virtual std::vector<CheckRule> CheckRules() const = 0;

  const std::vector<std::string> garbadageFileNamesTemplates = {".DS_Store", ".meta"};
  std::filesystem::path projectRoot = ".";  // the folder that holds "Assets"

  // Throws BuildStepError.
  void UpdateContentForTarget(StoreId store);

  // The store names with a folder of their own: every StoreId name but DEFAULT.
  static std::vector<std::string> StoreNames();
  // Creates every folder of a project path beginning with "Assets"; throws otherwise.
  void CreateDirectoryAndPath(const std::string& path) const;

 private:
  std::filesystem::path Full(const std::string& projectPath) const { return projectRoot / projectPath; }
  std::string StoreDir(const std::string& storeName) const { return DirSrcPlatformRoot() + "/" + storeName; }
  void CheckOnValid(StoreId store);
  void ClearTargetFilesFromDestination();
  void CopyDirectory(const std::filesystem::path& from, const std::filesystem::path& to) const;
};
