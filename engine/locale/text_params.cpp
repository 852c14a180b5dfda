/*
 * Expands placeholders in one left-to-right pass over the source text, appending to a separate
 * string, so an inserted value is never searched.
 */
#include "engine/locale/text_params.h"

namespace engine {

std::string ApplyParams(std::string_view text, const TextParams& params) {
  constexpr std::string_view kOpen = "{[", kClose = "]}";
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t open = text.find(kOpen, pos);
    std::size_t close = open == std::string_view::npos ? open : text.find(kClose, open + kOpen.size());
    if (close == std::string_view::npos) break;
    // "{[A {[B]}": the inner opening starts the placeholder.
    std::size_t inner = text.rfind(kOpen, close);
    // For "{[ {[NAME]}", open is 0, close 9 and inner 3, so "{[ " is copied as plain text and the
    // name is "NAME".
    out.append(text, pos, inner - pos);
    std::string_view name = text.substr(inner + kOpen.size(), close - inner - kOpen.size());
    auto it = params.find(name);
    if (it != params.end()) out += it->second;
    else out.append(text, inner, close + kClose.size() - inner);
    pos = close + kClose.size();
  }
  out.append(text, pos);
  return out;
}

}  // namespace engine
