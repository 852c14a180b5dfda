/*
 * Compares a key with the 25 rows in turn, so a mix is found only when its digits stand in
 * ascending order.
 */
#include "minigames/colour_mixing/mix_table.h"

#include <array>

namespace {

struct Row {
  std::string_view key;
  MixEntry entry;
};

constexpr std::array<Row, 25> kTable{{
    {"0000", {10, -1}}, {"0004", {10, -1}}, {"0044", {10, -1}}, {"0444", {10, -1}},
    {"1111", {11, -1}}, {"1114", {11, -1}}, {"1144", {11, -1}}, {"1444", {11, -1}},
    {"2222", {12, -1}}, {"2224", {12, -1}}, {"2244", {12, -1}}, {"2444", {12, -1}},
    {"0011", {0, -1}},  {"0014", {1, -1}},  {"0114", {2, 0}},   {"0022", {3, 2}},
    {"0024", {4, 5}},   {"0224", {5, -1}},  {"1122", {6, 1}},   {"1224", {7, 3}},
    {"1124", {8, 1}},   {"0124", {9, 4}},   {"0144", {13, -1}}, {"1244", {14, -1}},
    {"0244", {15, -1}},
}};

}  // namespace

MixEntry LookUpMix(std::string_view key) {
  for (const Row& row : kTable)
    if (row.key == key) return row.entry;
  // An empty vessel's 4444 and a mix such as 0001 have no row and get the defaults.
  return {};
}
