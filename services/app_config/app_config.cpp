/*
 * Turns the configuration text into an AppConfig, field by field, on top of the defaults. Parse
 * checks that the document is an object, then hands each part to a Reader, whose Read overloads
 * are chosen by the type of the target field and leave it untouched when the value does not fit.
 * Maps keyed by store go through ForEachStore, which translates the key and calls back with the
 * item and its path. That path grows with the nesting, so a log line points at the exact value
 * that was skipped.
 */
#include "services/app_config/app_config.h"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/json_read.h"
#include "engine/core/log.h"
#include "foundation/general/list_extensions.h"

namespace QuorSubmodules::QuorCommon::App {

namespace {

using nlohmann::json;

// Serves lookups in both directions, so a new store needs one row here to be readable from the
// document and printable. Names match exactly, including case.
constexpr std::array<std::pair<std::string_view, StoreId>, 9> kStoreNames{{
    {"DEFAULT", StoreId::DEFAULT},
    {"STORE_GOOGLEPLAY", StoreId::STORE_GOOGLEPLAY},
    {"STORE_APPSTORE", StoreId::STORE_APPSTORE},
    {"STORE_AMAZON", StoreId::STORE_AMAZON},
    {"STORE_HUAWEI", StoreId::STORE_HUAWEI},
    {"STORE_YANDEX", StoreId::STORE_YANDEX},
    {"STORE_CRAZY", StoreId::STORE_CRAZY},
    {"STORE_PIX", StoreId::STORE_PIX},
    {"STORE_DISTRIBUTION", StoreId::STORE_DISTRIBUTION},
}};

// Reads one document's fields, logging each skipped value with its path.
class Reader {
 public:
  // Copies the view into a string, so the reader does not depend on the caller's text staying
  // alive.
  explicit Reader(std::string_view where) : where_(where) {}

  // Returns nothing, which lets callers write "return Skip(...)" to log and leave in one
  // statement.
  void Skip(const std::string& path, std::string_view why) const {
    engine::Debug::LogError("AppConfig: " + where_ + ": \"" + path + "\" " + std::string(why));
  }

  // An explicit null counts as a missing text and keeps the default silently, whereas the number
  // and boolean overloads log a null as a wrong type.
  void Read(const json& obj, const std::string& path, const char* key, std::string& out) const {
    if (const json* v = Find(obj, key)) {
      if (v->is_string()) out = v->get<std::string>();
      else if (!v->is_null()) Skip(path + key, "is not a text");
    }
  }
  void Read(const json& obj, const std::string& path, const char* key, int& out) const {
    if (const json* v = Find(obj, key)) {
      // nlohmann::json stores 15.0 as a floating-point value, so it is refused here even though it
      // is whole; 15 is accepted.
      if (v->is_number_integer()) out = v->get<int>();
      else Skip(path + key, "is not a whole number");
    }
  }
  void Read(const json& obj, const std::string& path, const char* key, float& out) const {
    if (const json* v = Find(obj, key)) {
      // Accepts integers as well, so both 4 and 4.5 can be read into a float field.
      if (v->is_number()) out = v->get<float>();
      else Skip(path + key, "is not a number");
    }
  }
  void Read(const json& obj, const std::string& path, const char* key, bool& out) const {
    if (const json* v = Find(obj, key)) {
      if (v->is_boolean()) out = v->get<bool>();
      else Skip(path + key, "is not true or false");
    }
  }
  void Read(const json& obj, const std::string& path, const char* key, std::vector<std::string>& out) const {
    const json* v = Find(obj, key);
    if (!v || v->is_null()) return;
    if (!v->is_array()) return Skip(path + key, "is not a list");
    // Cleared only once the value is known to be a list, so a wrong type keeps the default. From
    // there the list replaces it: ["a", 3, "b"] gives a and b, with one log line for the 3.
    out.clear();
    for (const json& item : *v) {
      if (item.is_string()) out.push_back(item.get<std::string>());
      else Skip(path + key, "holds an entry that is not a text");
    }
  }
  void Read(const json& obj, const std::string& path, const char* key, engine::ScreenOrientation& out) const {
    static constexpr std::array<std::pair<std::string_view, engine::ScreenOrientation>, 5> names{{
        {"Portrait", engine::ScreenOrientation::Portrait},
        {"PortraitUpsideDown", engine::ScreenOrientation::PortraitUpsideDown},
        {"LandscapeLeft", engine::ScreenOrientation::LandscapeLeft},
        {"LandscapeRight", engine::ScreenOrientation::LandscapeRight},
        {"AutoRotation", engine::ScreenOrientation::AutoRotation},
    }};
    const json* v = Find(obj, key);
    if (!v) return;
    // A match returns from inside the loop, so the Skip below is reached both by an unknown name
    // and by a value that is not a text, null included.
    if (v->is_string())
      for (const auto& [name, value] : names)
        if (name == v->get<std::string>()) return void(out = value);
    Skip(path + key, "is not a screen orientation");
  }

  // Each member of an object keyed by store name, read by `one`.
  template <class F>
  void ForEachStore(const json& obj, const std::string& path, const char* key, F one) const {
    // A missing or null object is treated as no stores. An unknown store name is logged and passed
    // over while the remaining stores are still read; for a known one the callback gets a path
    // such as MobileStoreConfigs.STORE_AMAZON, without a trailing dot.
    const json* v = Find(obj, key);
    if (!v || v->is_null()) return;
    if (!v->is_object()) return Skip(path + key, "is not an object");
    for (const auto& [name, item] : v->items()) {
      std::optional<StoreId> store = StoreIdByName(name);
      if (!store) {
        Skip(path + key + "." + name, "names no store");
        continue;
      }
      one(*store, item, path + key + "." + name);
    }
  }

  // Adds to the map or overwrites by key without clearing it first; an entry that is not a text is
  // logged and the others are kept.
  void ReadTexts(const json& obj, const std::string& path, std::map<std::string, std::string>& out) const {
    if (!obj.is_object()) return Skip(path, "is not an object");
    for (const auto& [name, item] : obj.items()) {
      if (item.is_string()) out[name] = item.get<std::string>();
      else Skip(path + "." + name, "is not a text");
    }
  }

 private:
  // The pointer refers into obj, so it is valid only while that document lives. Null means the key
  // is absent, which is different from a JSON null value.
  static const json* Find(const json& obj, const char* key) {
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
  }

  std::string where_;
};

// Uses the field's own name as the JSON key, so renaming a MobileStoreConfig member also changes
// the document format. It expects locals called reader, obj, path and config where it is used.
#define QUEST_READ(field) reader.Read(obj, path, #field, config.field)

MobileStoreConfig ReadStore(const Reader& reader, const json& obj, const std::string& path) {
  MobileStoreConfig config;
  if (!obj.is_object()) {
    // The path arrives with a trailing dot ready for field names, so it is cut for the message:
    // "Links." would be logged as "Links". The caller still stores the returned defaults, so the
    // store has an entry even though its value was unusable.
    reader.Skip(path.substr(0, path.size() - 1), "is not an object");
    return config;
  }
  QUEST_READ(BannerCheckDelaySeconds);
  QUEST_READ(InterstitialColdownSeconds);
  QUEST_READ(Account);
  QUEST_READ(Admob_appIdKey);
  QUEST_READ(Admob_idInterstitial);
  QUEST_READ(Admob_idReward);
  QUEST_READ(Admob_idRewardInterstitial);
  QUEST_READ(Admob_idBanner);
  QUEST_READ(Admob_idAppopen);
  QUEST_READ(Admob_useAppOpen);
  QUEST_READ(Admob_useSetTagForChildDirectedTreatmentTrue);
  QUEST_READ(Admob_useNpa);
  QUEST_READ(Admob_useMaxContentRatingG);
  QUEST_READ(Admob_waitLoadAfterNormalSeconds);
  QUEST_READ(Admob_waitLoadAfterErrorSeconds);
  QUEST_READ(Admob_appOpenOrientation);
  QUEST_READ(Admob_testDevices);
  QUEST_READ(UnityAds_gameId);
  QUEST_READ(UnityAds_idInterstitial);
  QUEST_READ(UnityAds_idReward);
  QUEST_READ(UnityAds_idBanner);
  QUEST_READ(UnityAds_useTestMode);
  QUEST_READ(UnityAds_waitLoadAfterNormalSeconds);
  QUEST_READ(UnityAds_waitLoadAfterErrorSeconds);
  QUEST_READ(Kidoz_publisherId);
  QUEST_READ(Kidoz_securityToken);
  QUEST_READ(Kidoz_waitLoadAfterNormalSeconds);
  QUEST_READ(Kidoz_waitLoadAfterErrorSeconds);
  QUEST_READ(Huawei_idInterstitial);
  QUEST_READ(Huawei_idReward);
  QUEST_READ(Huawei_idBanner);
  QUEST_READ(Huawei_idSplash);
  QUEST_READ(Huawei_splashOrientation);
  QUEST_READ(Huawei_splashTitle);
  QUEST_READ(Huawei_splashSubText);
  QUEST_READ(Huawei_useTestMode);
  QUEST_READ(Huawei_waitLoadAfterNormalSeconds);
  QUEST_READ(Huawei_waitLoadAfterErrorSeconds);
  QUEST_READ(Yandex_idInterstitial);
  QUEST_READ(Yandex_idReward);
  QUEST_READ(Yandex_idBanner);
  QUEST_READ(Yandex_idAppOpen);
  QUEST_READ(Yandex_waitLoadAfterNormalSeconds);
  QUEST_READ(Yandex_waitLoadAfterErrorSeconds);
  QUEST_READ(BackFill_skippableReward);
  QUEST_READ(DISTRIBUTIONAppId);
  return config;
}

#undef QUEST_READ

}  // namespace

std::optional<StoreId> StoreIdByName(std::string_view name) {
  for (const auto& [text, id] : kStoreNames)
    if (text == name) return id;
  // No fallback store is chosen here; ForEachStore relies on the empty result to log the name.
  return std::nullopt;
}

std::string_view StoreIdName(StoreId id) {
  for (const auto& [text, value] : kStoreNames)
    if (value == id) return text;
  // Reached only for an id that has no row in the table; the result then cannot be told apart from
  // the real DEFAULT.
  return "DEFAULT";
}

const std::vector<std::string>* CrossPromoConfig::GetPromosList() const {
  auto it = AvailableCrossPromos.find(StoreId::STORE_GOOGLEPLAY);
  // DEFAULT is consulted only when the STORE_GOOGLEPLAY entry is absent. An entry that exists but
  // is empty still wins, so BackFillAppId then returns none even if DEFAULT has ids. The returned
  // pointer refers into the map and ends with that entry.
  if (it == AvailableCrossPromos.end()) it = AvailableCrossPromos.find(StoreId::DEFAULT);
  return it == AvailableCrossPromos.end() ? nullptr : &it->second;
}

std::optional<std::string> CrossPromoConfig::BackFillAppId() const {
  const std::vector<std::string>* list = GetPromosList();
  // Covers both a null pointer and an empty list, so the random draw below always has something to
  // pick from.
  if (Quor_common::General::Extentions::ListExtensions::IsNullOrEmpty(list)) return std::nullopt;
  return Quor_common::General::Extentions::ListExtensions::GetRandomItem(list);
}

void CrossPromoConfig::DebugFillExampleData() {
  AvailableCrossPromos[StoreId::STORE_GOOGLEPLAY] = {"com.quor.example"};
  AvailableCrossPromos[StoreId::DEFAULT] = {"com.quor.example"};
}

AppConfig AppConfig::Parse(std::string_view text, std::string_view where) {
  AppConfig config;
  engine::JsonResult read = engine::ParseJson(text);
  const nlohmann::json& doc = read.value;
  // A parse failure and a valid document of another kind, such as a list, end the same way: one
  // log line and a config made up of defaults.
  if (!read.ok() || !doc.is_object()) {
    engine::Debug::LogError("AppConfig: " + std::string(where) + " is not a JSON object");
    return config;
  }
  const Reader reader(where);
  const json& obj = doc;
  // Top-level keys have no parent, so their logged path is just the key.
  const std::string path;
  reader.Read(obj, path, "AppId", config.AppId);
  // The dot is added here because ReadStore appends field names directly, giving paths like
  // MobileStoreConfigs.STORE_AMAZON.Account.
  reader.ForEachStore(obj, path, "MobileStoreConfigs", [&](StoreId store, const json& item, const std::string& at) {
    config.MobileStoreConfigs[store] = ReadStore(reader, item, at + ".");
  });
  if (auto cross = obj.find("CrossPromoConfig"); cross != obj.end() && !cross->is_null()) {
    if (!cross->is_object())
      reader.Skip("CrossPromoConfig", "is not an object");
    else
      reader.ForEachStore(*cross, "CrossPromoConfig.", "AvailableCrossPromos",
                          [&](StoreId store, const json& item, const std::string& at) {
                            std::vector<std::string> ids;
                            // The list overload of Read looks its value up by key, so the bare
                            // item is wrapped in a one-key object. A list that is not usable
                            // therefore appears in the log with ".ids" at the end of its path, and
                            // the store gets an empty list.
                            json holder{{"ids", item}};
                            reader.Read(holder, at + ".", "ids", ids);
                            config.CrossPromoConfig.AvailableCrossPromos[store] = std::move(ids);
                          });
  }
  if (auto names = obj.find("LocalizedAppName"); names != obj.end() && !names->is_null())
    reader.ReadTexts(*names, "LocalizedAppName", config.LocalizedAppName);
  reader.ForEachStore(obj, path, "LocalizedAppNameStores", [&](StoreId store, const json& item, const std::string& at) {
    // Indexing creates the store's map before the item is checked, so a store whose value is not
    // an object ends up with an empty map instead of no entry.
    reader.ReadTexts(item, at, config.LocalizedAppNameStores[store]);
  });
  // Shared by the two maps that hold one text per store; an entry of another type is logged and
  // leaves no key behind, so looking that store up finds nothing.
  auto readLinks = [&](const char* key, std::map<StoreId, std::string>& out) {
    reader.ForEachStore(obj, path, key, [&](StoreId store, const json& item, const std::string& at) {
      if (item.is_string()) out[store] = item.get<std::string>();
      else reader.Skip(at, "is not a text");
    });
  };
  readLinks("Links", config.Links);
  readLinks("OverrideAppID", config.OverrideAppID);
  reader.Read(obj, path, "Rating", config.Rating);
  reader.Read(obj, path, "VotesCount", config.VotesCount);
  return config;
}

}  // namespace QuorSubmodules::QuorCommon::App
