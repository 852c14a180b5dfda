/*
 * Puts the colour's hex digits and the unchanged text into a rich-text tag; alpha is left out.
 */
#include "foundation/general/string_xts.h"

#include <fmt/format.h>

namespace Quor_common::General::Extentions {

std::string StringXts::Color(std::string_view value, engine::Color color) {
  return fmt::format("<color=#{0}>{1}</color>", engine::ColorUtility::ToHtmlStringRGB(color), value);
}

}  // namespace Quor_common::General::Extentions
