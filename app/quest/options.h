// Command line of the quest program. Parse() returns the options, or an exit code when the
// line asked for help (0) or could not be read (2, the reason is printed).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quest_app {

struct Options {
  std::filesystem::path content;     // content root
  std::filesystem::path data;        // preference store and files
  bool headless = false;
  std::filesystem::path script;      // scripted input; empty: none
  long long frames = -1;             // stop after this many frames; -1: no limit
  int fps = 60;                      // fixed step of headless runs
  std::uint32_t seed = 1;
  std::filesystem::path screenshot;  // written at exit
  bool check = false;
  bool listComponents = false;       // print the registered components and exit
  bool fresh = false;                // start with an empty preference store
  std::vector<std::string> device;   // key=value settings of the simulated device
  bool dev = false;                  // development build
};

std::variant<Options, int> ParseOptions(int argc, char** argv);

// The user's data folder for the game: $XDG_DATA_HOME/quest or ~/.local/share/quest.
std::filesystem::path DefaultDataFolder();

}  // namespace quest_app
