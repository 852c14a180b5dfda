// Key and count helpers behind PlonUtils' preference-backed collections: base key, the count
// under base + "len", items under base + index. Internal to foundation/utils.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace foundation::detail {

std::string CollectionBase(std::string_view prefix, std::string_view name);
std::string ItemKey(std::string_view base, int index);
// The stored count, 0 when absent.
int StoredCount(std::string_view base);
void WriteCount(std::string_view base, int count);
void WriteStringItem(std::string_view base, int index, const std::string& value);
std::string ReadStringItem(std::string_view base, int index);
// Deletes the item keys from `from` up to `to` (excluded).
void DeleteItems(std::string_view base, int from, int to);
void ReportUnreadableItem(std::string_view base, int index, const std::exception& error);

}  // namespace foundation::detail
