// RemotePriorityAndDisabling: which ad networks the service uses, and in which order. Process
// downloads the priority document for the app and store on the routine host (never blocking);
// after 1 s of real time it answers early from the saved file ("RemotePriority.json" in the
// data folder) or the built-in default, and when the download ends it answers from the fresh
// document. A document is used only when it is a JSON object whose "ads_priority" is a list of
// texts; a refused answer (unreadable, wrong types, over 64 KiB, failed, timed out) is logged,
// cut to its first 256 bytes and its length when longer, and the last good order stays. The
// saved file is read with the same 64 KiB bound and replaced only by a complete good document,
// written beside it and renamed over it. Main thread. Shown by tests/remote_priority_test.cpp.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ads/core/i_ads_implementation.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace QuorSubmodules::QuorCommon::General::Scripts {

// The priority document: network names by PriorityId, highest first.
struct InfoFile {
  std::vector<std::string> ads_priority;
};

class RemotePriorityAndDisabling {
 public:
  using Sources = std::vector<std::shared_ptr<IAdsImplementation>>;

  static constexpr float TIMEOUT = 1.0f;                // seconds before the early answer
  static constexpr int ABORT_TIMEOUT = 60;              // seconds of the request's time-out
  static constexpr std::size_t kMaxBodyBytes = 65536;   // a larger answer is refused
  static constexpr std::string_view LOG_NAME = "RemotePriority";

  static RemotePriorityAndDisabling& Inst();
  // The real-time clock of the early answer; null: the monotonic clock (tests set their own).
  static void SetWaitClock(const engine::Clock* clock);

  // Returns at once. `used` and `removed` must outlive the run (the host's routine).
  void Process(const Sources& all, std::shared_ptr<Sources> used, std::shared_ptr<Sources> removed,
               engine::Behaviour& corPlayer, std::function<void()> onTimeOut, std::function<void()> onFinish);

  bool CheckResourceRemotePriorityFile() const;

  static std::string ResourcesFilePath();
  static std::string StoreFilePath();

  // "{title} ({count}) [" + each element's text + ", " + "]".
  template <class T, class F>
  static std::string ListToString(std::string_view title, std::ostringstream& builder, const std::vector<T>& list,
                                  F toText) {
    builder.str("");
    builder.clear();
    builder << title << " (" << list.size() << ") [";
    for (const T& item : list) builder << toText(item) << ", ";
    builder << "]";
    return builder.str();
  }

  // Reads a document; false (and no document) for anything but an object with a text list.
  static bool TryParse(std::string_view text, InfoFile& document);

 private:
  struct Run;

  static engine::Routine Cor_DownloadFile(std::shared_ptr<Run> run, std::string url);
  static void LoadExistsPriorities(Run& run);
  static void RemoveUnusedAndSort(Run& run, const InfoFile& document);
  static std::optional<std::string> LoadResourceText();
  static void DebugLog(std::string_view text);
  static void DebugLogError(std::string_view text);
};

}  // namespace QuorSubmodules::QuorCommon::General::Scripts
