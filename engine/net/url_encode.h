// UrlEncode: percent-encodes text for a URL's query or path: every byte but the unreserved
// letters, digits and "-._~" becomes "%XX" (upper-case hex), UTF-8 byte by byte. Pure, any
// thread; depends on nothing. Shown by url_encode_test.cpp.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::string UrlEncode(std::string_view text);

}  // namespace engine
