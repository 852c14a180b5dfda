/*
 * Fills one destination folder with the files of a chosen store, taken from that store's own
 * folder. UpdateContentForTarget runs the steps in a fixed order: check and repair the folders,
 * clear the destination of store files, then copy. The steps work on the disk directly and report
 * failure by throwing BuildStepError, with no rollback, so folders already made and files already
 * moved or removed stay that way.
 */
#include "devtools/build_tools/multi_target_directory_updater.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "engine/math/color.h"
#include "foundation/general/string_xts.h"
#include "services/app_config/app_config.h"

namespace fs = std::filesystem;
using Quor_common::General::Extentions::StringXts;

// Walks the numeric values from the first id to the last, both included, so a store whose value
// lies outside these two is left out.
std::vector<std::string> AMultiTargetDirectoryUpdater::StoreNames() {
  std::vector<std::string> names;
  for (int id = static_cast<int>(StoreId::STORE_GOOGLEPLAY); id <= static_cast<int>(StoreId::STORE_DISTRIBUTION); ++id)
    names.emplace_back(QuorSubmodules::QuorCommon::App::StoreIdName(static_cast<StoreId>(id)));
  return names;
}

void AMultiTargetDirectoryUpdater::CreateDirectoryAndPath(const std::string& path) const {
  std::vector<std::string> parts;
  std::stringstream in(path);
  // "Assets/Plugins/Android" gives three parts and makes three nested folders under projectRoot.
  // "Assets" alone is refused, and the empty part in "Assets//Plugins" is skipped below.
  for (std::string part; std::getline(in, part, '/');) parts.push_back(part);
  if (parts.size() < 2 || parts[0] != "Assets")
    throw BuildStepError("Yu try to create dir with strange path '" + path +
                         "'! Must have one sub dir and begins from 'Assets'!");
  fs::path current = projectRoot;
  for (const std::string& part : parts) {
    if (part.find_first_not_of(" \t") == std::string::npos) continue;
    current /= part;
    fs::create_directory(current);
  }
}

void AMultiTargetDirectoryUpdater::UpdateContentForTarget(StoreId store) {
  const std::string source = StoreDir(std::string(QuorSubmodules::QuorCommon::App::StoreIdName(store)));
  // The check must come before the clearing: it moves files that exist only in the destination
  // into their store's folder, and it throws on a missing required file while the destination's
  // other files are still in place.
  CheckOnValid(store);
  ClearTargetFilesFromDestination();
  CopyDirectory(Full(source), Full(DirDst()));
}

void AMultiTargetDirectoryUpdater::CheckOnValid(StoreId store) {
  CreateDirectoryAndPath(DirDst());
  for (const std::string& name : StoreNames())
    if (!fs::exists(Full(StoreDir(name)))) CreateDirectoryAndPath(StoreDir(name));
  const std::vector<CheckRule> rules = CheckRules();
  for (const CheckRule& rule : rules) {
    const std::string storeName(QuorSubmodules::QuorCommon::App::StoreIdName(rule.storeId));
    const fs::path storeDir = Full(StoreDir(storeName));
    // If two rules name the same file, the first one whose store lacks it takes it, and the later
    // one no longer finds it in the destination.
    for (const std::string& file : rule.fileNames)
      if (!fs::exists(storeDir / file) && fs::exists(Full(DirDst()) / file)) {
        fs::rename(Full(DirDst()) / file, storeDir / file);
        StringXts::LogEditor("file '" + file + "' was moved into '" + storeDir.filename().string() + "' folder.");
      }
  }
  const std::string source = StoreDir(std::string(QuorSubmodules::QuorCommon::App::StoreIdName(store)));
  if (!fs::exists(Full(source)))
    throw BuildStepError("You are not have a dir '" + source + "'! Please create it and put service files if it needs!");
  for (const CheckRule& rule : rules) {
    // Files missing for other stores are neither reported nor a reason to stop.
    if (rule.storeId != store) continue;
    for (const std::string& file : rule.fileNames) {
      if (fs::exists(Full(source) / file)) continue;
      if (rule.stopIfNotExist) throw BuildStepError("You miss '" + file + "' it necceserily!");
      StringXts::LogEditor("Are you miss '" + file + "'? Please put it into '" + source + "'", engine::Color::red());
    }
  }
}

void AMultiTargetDirectoryUpdater::ClearTargetFilesFromDestination() {
  const fs::path destination = Full(DirDst());
  // Paths relative to their store's folder, gathered from every store, so the clearing works
  // whichever store was copied last. A file "res/a.xml" in any store's folder removes "res/a.xml"
  // from the destination; files unknown to all stores stay unless their names match the junk list.
  std::set<fs::path> storeFiles;
  for (const std::string& name : StoreNames()) {
    const fs::path dir = Full(StoreDir(name));
    if (!fs::exists(dir)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
      if (entry.is_regular_file()) storeFiles.insert(fs::relative(entry.path(), dir));
  }
  for (const fs::path& relative : storeFiles)
    if (fs::is_regular_file(destination / relative)) fs::remove(destination / relative);

  std::vector<fs::path> folders;
  // The iterator throws if the destination does not exist; CheckOnValid has created it by now.
  for (const auto& entry : fs::recursive_directory_iterator(destination)) {
    if (entry.is_directory()) {
      folders.push_back(entry.path());
      continue;
    }
    const std::string name = entry.path().filename().string();
    // A junk entry matches anywhere in the file name, not only at its end, so a short entry can
    // remove more than intended.
    if (std::any_of(garbadageFileNamesTemplates.begin(), garbadageFileNamesTemplates.end(),
                    [&name](const std::string& junk) { return name.find(junk) != std::string::npos; }))
      fs::remove(entry.path());
  }
  // Deepest first: a folder's subfolders are listed after it.
  for (auto it = folders.rbegin(); it != folders.rend(); ++it)
    if (fs::is_empty(*it)) fs::remove(*it);
}

void AMultiTargetDirectoryUpdater::CopyDirectory(const fs::path& from, const fs::path& to) const {
  if (!fs::is_directory(from)) throw BuildStepError("Source directory not found: " + fs::absolute(from).string());
  fs::create_directories(to);
  for (const auto& entry : fs::directory_iterator(from))
    if (entry.is_regular_file()) {
      // Existing folders are merged into, but an existing file stops the copy, so a leftover that
      // the clearing did not remove is never overwritten.
      if (fs::exists(to / entry.path().filename()))
        throw BuildStepError("File already exists: " + (to / entry.path().filename()).string());
      fs::copy_file(entry.path(), to / entry.path().filename());
    }
  for (const auto& entry : fs::directory_iterator(from))
    if (entry.is_directory()) CopyDirectory(entry.path(), to / entry.path().filename());
}
