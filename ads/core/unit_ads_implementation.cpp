/*
 * Picks the ad units of one format out of a network's list and, on request, logs a red line when
 * several share it; the log leaves the result unchanged.
 */
#include "ads/core/unit_ads_implementation.h"

#include <fmt/format.h>

#include "ads/core/ads_type_name.h"
#include "engine/math/color.h"
#include "foundation/general/string_xts.h"

namespace QuorSubmodules::QuorCommon::AdsService::detail {

std::vector<BaseAdScript*> UnitsOfType(const std::vector<BaseAdScript*>& units, Quor_common::AdsService::AdsType type,
                                       std::string_view duplicateError, const char* operation) {
  std::vector<BaseAdScript*> ofType = BaseAdScript::OfType(units, type);
  // The message template arrives at run time, hence fmt::runtime; a malformed one makes fmt throw
  // here.
  if (ofType.size() > 1 && !duplicateError.empty())
    Quor_common::General::Extentions::StringXts::LogEditor(
        fmt::format(fmt::runtime(duplicateError), operation, Quor_common::AdsService::AdsTypeName(type)),
        engine::Color::red());
  return ofType;
}

}  // namespace QuorSubmodules::QuorCommon::AdsService::detail
