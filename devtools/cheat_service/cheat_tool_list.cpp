/*
 * Reads one tool list from a JSON file into an asset. Both members are read before the verdict, so
 * a wrong type anywhere rejects the whole list with a single log line.
 */
#include "devtools/cheat_service/cheat_tool_list.h"

#include "engine/core/json_read.h"
#include "engine/core/log.h"

std::shared_ptr<engine::Asset> CheatToolList::Load(const std::filesystem::path& file, const std::string& path) {
  const std::string where = "Resources/" + path + kExtension;
  engine::JsonResult doc = engine::ReadJsonFile(file);
  if (!doc.ok()) {
    engine::Debug::LogError("CheatToolList: cannot read " + where + " (" + doc.error + ")");
    return nullptr;
  }
  auto list = std::make_shared<CheatToolList>();
  bool valid = doc.value.is_object();
  // Both members are optional: an empty object {} loads as a list with order 0 and no ids.
  if (const nlohmann::json* order = engine::JsonMember(doc.value, "_order")) {
    auto value = engine::JsonGet<int>(*order);
    valid = valid && value.has_value();
    list->_order = value.value_or(0);
  }
  if (const nlohmann::json* ids = engine::JsonMember(doc.value, "_cheatToolList")) {
    valid = valid && ids->is_array();
    if (ids->is_array())
      for (const nlohmann::json& id : *ids) {
        auto text = engine::JsonGet<std::string>(id);
        // For ["Ads", 3] the first id is stored and the 3 clears valid, so the half-filled list is
        // dropped below.
        valid = valid && text.has_value();
        if (text) list->_cheatToolList.push_back(*text);
      }
  }
  if (!valid) {
    engine::Debug::LogError("CheatToolList: " + where + " needs an int _order and a list of strings _cheatToolList");
    return nullptr;
  }
  return list;
}
