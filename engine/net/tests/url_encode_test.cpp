/*
 * Runs UrlEncode over a table of text and expected output, comparing for exact equality so that
 * the case of the hex digits counts too.
 */
#include "engine/net/url_encode.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace engine {
namespace {

struct EncodeCase {
  std::string text;
  std::string encoded;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print a failing parameter.
void PrintTo(const EncodeCase& c, std::ostream* os) { *os << c.encoded; }

class UrlEncodeCases : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(UrlEncodeCases, KeepsUnreservedAndPercentEncodesTheRest) { EXPECT_EQ(UrlEncode(GetParam().text), GetParam().encoded); }

// The last case passes its length because the string starts with a NUL, where a pointer-only
// constructor would stop.
INSTANTIATE_TEST_SUITE_P(
    UrlEncode, UrlEncodeCases,
    ::testing::Values(EncodeCase{"", ""}, EncodeCase{"com.orbit.quest-2_b~c", "com.orbit.quest-2_b~c"},
                      EncodeCase{"a b", "a%20b"}, EncodeCase{"a&b=c?d#e/f", "a%26b%3Dc%3Fd%23e%2Ff"},
                      EncodeCase{"50%+", "50%25%2B"}, EncodeCase{"\xD0\x9F\xD1\x80", "%D0%9F%D1%80"},
                      EncodeCase{std::string("\0\x7F", 2), "%00%7F"}));

}  // namespace
}  // namespace engine
