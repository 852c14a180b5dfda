/*
 * Runs one priority download as a coroutine and turns its outcome into two lists, the sources in
 * use and those removed. Process packs its arguments into a Run and starts Cor_DownloadFile, which
 * waits for the network, polls the request frame by frame and makes the callbacks. A good document
 * goes to the saved file and then to RemoveUnusedAndSort; with none at hand, LoadExistsPriorities
 * tries the saved file, the built-in one and at last the full list. The lists are filled before
 * the callback that announces them, so a callback may read them at once.
 */
#include "ads/core/remote_priority.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <iterator>
#include <system_error>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "ads/core/remote_priority_uri_provider.h"
#include "engine/core/asset.h"
#include "engine/core/current.h"
#include "engine/core/device.h"
#include "engine/core/file_read.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/net/http_request.h"
#include "engine/net/network_status.h"
#include "services/app_config/store_id.h"

namespace QuorSubmodules::QuorCommon::General::Scripts {

using StoreImplementations::Stores::TargetStore;

// What one Process call needs after it has returned. The coroutine holds it by shared pointer;
// `all` is a copy, while `used` and `removed` are the caller's own lists, filled in place.
struct RemotePriorityAndDisabling::Run {
  Sources all;
  std::shared_ptr<Sources> used;
  std::shared_ptr<Sources> removed;
  std::function<void()> onTimeOut;
  std::function<void()> onFinish;
  // Set once the early answer is out, so a download that fails later doesn't run the fallback a
  // second time.
  bool timedOut = false;
};

namespace {

// The saved document, read with the bound of a downloaded one; none when there is no file.
std::optional<std::string> ReadSaved(const std::filesystem::path& path, std::string& error) {
  // A none with `error` untouched means no path or no file, which the caller passes over in
  // silence; a none with `error` filled means the file is there but couldn't be read. The error
  // code keeps exists() from throwing.
  std::error_code ec;
  if (path.empty() || !std::filesystem::exists(path, ec)) return std::nullopt;
  std::string text;
  if (!engine::ReadRegularFile(path, RemotePriorityAndDisabling::kMaxBodyBytes, text, error)) return std::nullopt;
  return text;
}

// A document as logged: whole when short, else its first kLoggedBytes and its length.
std::string Quoted(std::string_view text) {
  constexpr std::size_t kLoggedBytes = 256;
  if (text.size() <= kLoggedBytes) return "'" + std::string(text) + "'";
  // text[cut] is the first byte left out. If it continues a character, the cut moves back to that
  // character's start: with a three-byte character at bytes 255 to 257, byte 256 is a
  // continuation, so the cut becomes 255.
  std::size_t cut = kLoggedBytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole UTF-8 characters
  return fmt::format("'{}'... ({} bytes)", text.substr(0, cut), text.size());
}

// Not owned. A wait in progress asks for the clock again in each frame, so a swap in mid-download
// would subtract readings of two different clocks.
const engine::Clock* waitClock = nullptr;

const engine::Clock& WaitClock() {
  static const engine::SteadyClock steady;
  return waitClock ? *waitClock : steady;
}

// Writes beside the file and renames over it, so the old file stays whole if anything fails.
bool ReplaceFile(const std::filesystem::path& path, std::string_view text, std::string& why) {
  // Having no data folder counts as success, so the caller logs no error for it.
  if (path.empty()) return true;
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  // The temporary file lies in the same folder, so the rename stays within one file system and
  // needs no copy.
  std::filesystem::path temp = path;
  temp += ".tmp";
  {
    // The inner block closes the stream before the rename below; Windows can refuse to rename a
    // file that is still open.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Pushes the buffered bytes out now, so that a full disk shows in the stream's state before it
    // is tested.
    out.flush();
    if (!out) {
      why = "can't write " + temp.string();
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    why = "can't replace " + path.string() + ": " + ec.message();
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace

RemotePriorityAndDisabling& RemotePriorityAndDisabling::Inst() {
  static RemotePriorityAndDisabling instance;
  return instance;
}

void RemotePriorityAndDisabling::SetWaitClock(const engine::Clock* clock) { waitClock = clock; }

void RemotePriorityAndDisabling::DebugLog(std::string_view text) {
  engine::Debug::Log(std::string(LOG_NAME) + " - " + std::string(text));
}

void RemotePriorityAndDisabling::DebugLogError(std::string_view text) {
  engine::Debug::LogError(std::string(LOG_NAME) + " - " + std::string(text));
}

std::string RemotePriorityAndDisabling::ResourcesFilePath() {
  return "RemotePriority/" + RemotePriorityUriProvider::GetFileNameWithoutXtFor(TargetStore::StoreId());
}

// Empty when the app has no data folder: then nothing is saved or read back.
std::string RemotePriorityAndDisabling::StoreFilePath() {
  const std::string& folder = engine::Application::persistentDataPath();
  return folder.empty() ? std::string() : folder + "/RemotePriority.json";
}

// Fills `document` only on success, so a caller's earlier content survives a refusal. Other keys
// are ignored, and an empty list is a valid document.
bool RemotePriorityAndDisabling::TryParse(std::string_view text, InfoFile& document) {
  // With exceptions switched off, bad JSON comes back as a discarded value instead of a throw.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return false;
  auto list = doc.find("ads_priority");
  if (list == doc.end() || !list->is_array()) return false;
  InfoFile read;
  for (const nlohmann::json& name : *list) {
    // One entry that isn't a text refuses the whole document, not just that entry.
    if (!name.is_string()) return false;
    read.ads_priority.push_back(name.get<std::string>());
  }
  document = std::move(read);
  return true;
}

std::optional<std::string> RemotePriorityAndDisabling::LoadResourceText() {
  std::shared_ptr<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>(ResourcesFilePath());
  if (!asset) return std::nullopt;
  return asset->text();
}

// Logs only a document that is there but doesn't parse; for a missing one it just returns false,
// and Process reports both cases.
bool RemotePriorityAndDisabling::CheckResourceRemotePriorityFile() const {
  std::optional<std::string> text = LoadResourceText();
  if (!text) return false;
  InfoFile document;
  if (TryParse(*text, document)) return true;
  DebugLogError("Can't parse RESOURCE's json file " + Quoted(*text));
  return false;
}

void RemotePriorityAndDisabling::Process(const Sources& all, std::shared_ptr<Sources> used,
                                         std::shared_ptr<Sources> removed, engine::Behaviour& corPlayer,
                                         std::function<void()> onTimeOut, std::function<void()> onFinish) {
  // The check only logs. The run goes on without a built-in document, as the download or the saved
  // file may still give an order.
  if (!CheckResourceRemotePriorityFile())
    DebugLogError("Be carefull! 'Resources/" + ResourcesFilePath() + ".json' are not exist or not valid!");
  auto run = std::make_shared<Run>();
  run->all = all;
  run->used = std::move(used);
  run->removed = std::move(removed);
  run->onTimeOut = std::move(onTimeOut);
  run->onFinish = std::move(onFinish);
  corPlayer.StartCoroutine(Cor_DownloadFile(std::move(run), RemotePriorityUriProvider::GetLink(TargetStore::StoreId())));
}

engine::Routine RemotePriorityAndDisabling::Cor_DownloadFile(std::shared_ptr<Run> run, std::string url) {
  // Even an instant answer comes in a later frame, so neither callback runs inside Process.
  co_await engine::NextFrame();
  // The request goes out once the device has a network, so an offline start still downloads.
  while (!engine::Current<engine::NetworkStatus>().isReachable()) co_await engine::NextFrame();
  std::shared_ptr<engine::HttpRequest> request = engine::Http::Get(
      {.url = url, .timeout = std::chrono::seconds(ABORT_TIMEOUT), .maxBodyBytes = kMaxBodyBytes});
  // The request takes real time, so its wait is measured in real time: the game clock may run
  // on a fixed step (headless) or stand (time scale 0).
  const double start = WaitClock().Now();
  // Stays 0 in the log line when the request is already done before the first wait.
  float elapsed = 0.f;
  bool earlyAnswerGiven = false;
  while (!request->isDone()) {
    co_await engine::NextFrame();
    elapsed = static_cast<float>(WaitClock().Now() - start);
    if (!earlyAnswerGiven && elapsed > TIMEOUT) {
      earlyAnswerGiven = true;
      DebugLogError("downloading is very long! We must confirm init system! Downloading will be continued and finished!");
      // Order matters here: the callback must find the lists filled, and the flag must stand
      // before the download can end.
      LoadExistsPriorities(*run);
      run->timedOut = true;
      if (run->onTimeOut) run->onTimeOut();
    }
  }
  DebugLog(fmt::format("downloading time={}", elapsed));
  const engine::HttpResult& result = request->result();
  bool parsed = false;
  InfoFile document;
  if (result.ok()) {
    parsed = TryParse(result.body, document);
    if (parsed) {
      std::string why;
      // Saves the bytes as they came, not a rewritten form. A failed save is only logged; the
      // fresh order still applies to this run.
      if (!ReplaceFile(StoreFilePath(), result.body, why)) DebugLogError("Can't save downloaded json file: " + why);
    } else {
      DebugLogError("Can't parse DOWNLOADED json file " + Quoted(result.body));
    }
  } else {
    DebugLogError(fmt::format("DOWNLOAD ERROR: request.result={}", engine::HttpStatusName(result.status)));
  }
  // Three outcomes: a good document is applied, even over an early answer; a failure before the
  // early answer uses the fallback; a failure after it leaves the lists as they are. onFinish
  // follows in all three.
  if (parsed)
    RemoveUnusedAndSort(*run, document);
  else if (!run->timedOut)
    LoadExistsPriorities(*run);
  if (run->onFinish) run->onFinish();
}

// Falls through three steps: the saved file, the built-in document, then every source in its given
// order with nothing removed. A file that is unreadable or doesn't parse is logged and left on
// disk.
void RemotePriorityAndDisabling::LoadExistsPriorities(Run& run) {
  std::optional<InfoFile> document;
  std::string error;
  if (std::optional<std::string> saved = ReadSaved(StoreFilePath(), error)) {
    InfoFile read;
    if (TryParse(*saved, read))
      document = std::move(read);
    else
      DebugLogError("Can't parse SAVED json file " + Quoted(*saved));
  } else if (!error.empty()) {
    DebugLogError("Can't read SAVED json file '" + StoreFilePath() + "': " + error);
  }
  if (!document) {
    if (std::optional<std::string> resource = LoadResourceText()) {
      InfoFile read;
      if (TryParse(*resource, read))
        document = std::move(read);
      else
        DebugLogError("Can't parse RESOURCE's json file " + Quoted(*resource));
    }
  }
  // A document with an empty list counts as found: it leaves no source in use rather than leading
  // to the full list.
  if (document) {
    RemoveUnusedAndSort(run, *document);
    return;
  }
  *run.used = run.all;
}

// Splits `all` by whether the document names the source, then sorts the named ones. With Admob,
// Yandex, UnityAds and Kidoz and a document of Kidoz's and Admob's names, the positions are 1, 2,
// 2 and 0: `used` becomes Kidoz, Admob, and Yandex and UnityAds are removed.
void RemotePriorityAndDisabling::RemoveUnusedAndSort(Run& run, const InfoFile& document) {
  std::ostringstream builder;
  DebugLog(ListToString("APPLY:", builder, document.ads_priority, [](const std::string& s) { return s; }));
  for (const std::string& name : document.ads_priority) {
    const bool found = std::any_of(run.all.begin(), run.all.end(),
                                   [&](const std::shared_ptr<IAdsImplementation>& s) { return s->PriorityId() == name; });
    // An unknown name is only reported; the names around it keep their relative order.
    if (!found) DebugLogError("RemotePriority ERROR: '" + name + "' is not finded in implementations!");
  }
  // A name listed twice counts at its first place. A source that isn't listed gets the list's
  // size, which is the test for removal below.
  auto position = [&](const std::shared_ptr<IAdsImplementation>& source) {
    return std::find(document.ads_priority.begin(), document.ads_priority.end(), source->PriorityId()) -
           document.ads_priority.begin();
  };
  run.used->clear();
  for (const std::shared_ptr<IAdsImplementation>& source : run.all) {
    if (position(source) < static_cast<std::ptrdiff_t>(document.ads_priority.size()))
      run.used->push_back(source);
    else
      run.removed->push_back(source);
  }
  // Stable, so sources that share a PriorityId keep their order from `all`.
  std::stable_sort(run.used->begin(), run.used->end(),
                   [&](const auto& a, const auto& b) { return position(a) < position(b); });
  auto implId = [](const std::shared_ptr<IAdsImplementation>& s) { return s->ImplId(); };
  DebugLog(ListToString("USED:", builder, *run.used, implId));
  DebugLog(ListToString("REMOVED:", builder, *run.removed, implId));
}

}  // namespace QuorSubmodules::QuorCommon::General::Scripts
