/*
 * Expects FormatNumber to use the fewest digits that identify the float: 1.f / 3 needs eight,
 * "0,33333334" in French, while -0.f loses its sign and becomes "0".
 */
#include "engine/locale/number_format.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(NumberFormat, ShortestFormWithTheLanguagesSeparator) {
  const struct {
    float value;
    const char* language;
    const char* text;
  } cases[] = {
      {0.3f, "en", "0.3"},   {0.3f, "de", "0,3"},       {0.3f, "pt-BR", "0,3"}, {1.25f, "ja", "1.25"},
      {12.f, "ru", "12"},    {-0.f, "en", "0"},         {0.1f + 0.2f, "en", "0.3"},
      {1.f / 3, "fr", "0,33333334"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, c.language), c.text) << c.value << " in " << c.language;
}

}  // namespace
}  // namespace engine
