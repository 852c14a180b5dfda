/*
 * Turns the command line into an Options value or an exit code. ParseOptions binds some options
 * straight to the fields of one Options and the paths to local strings, which it copies into the
 * path fields once parsing has succeeded. Without --data it asks DefaultDataFolder, which looks at
 * the environment.
 */
#include "app/quest/options.h"

#include <CLI/CLI.hpp>

#include <cstdlib>

namespace quest_app {

std::filesystem::path DefaultDataFolder() {
  // An empty variable counts as unset; otherwise an empty XDG_DATA_HOME would give the relative
  // path "quest".
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "quest";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "quest";
  return std::filesystem::current_path() / "quest-data";
}

std::variant<Options, int> ParseOptions(int argc, char** argv) {
  Options o;
  std::string content = QUEST_DEFAULT_CONTENT, data, script, screenshot;
  CLI::App cli("Plays the quest in a window, or headless with scripted input.");
  cli.add_option("--content", content, "content root (scenes, templates, Resources/)");
  cli.add_option("--data", data, "folder of the preference store and saved files");
  cli.add_flag("--headless", o.headless, "run without a window");
  cli.add_option("--script", script, "scripted input, one command a line");
  // The check sees given values only, so the default of -1 stays while "--frames -1" is refused.
  cli.add_option("--frames", o.frames, "stop after N frames")->check(CLI::NonNegativeNumber);
  cli.add_option("--fps", o.fps, "fixed step of headless runs, frames per second")->check(CLI::Range(1, 1000));
  cli.add_option("--seed", o.seed, "seed of the random generator");
  cli.add_option("--screenshot", screenshot, "write a PNG of the last frame at exit");
  cli.add_flag("--check", o.check, "validate the build order, every scene and every resource, then exit");
  cli.add_flag("--list-components", o.listComponents,
               "list every component type with its fields and bindable operations, then exit");
  cli.add_flag("--fresh", o.fresh, "start with an empty preference store");
  cli.add_option("--device", o.device, "simulated device setting KEY=VALUE (repeatable)")
      ->check(CLI::Validator(
          [](std::string& setting) {
            // The key needs at least one character: "lang=en" has its '=' at 4 and passes, "=5"
            // has it at 0 and fails. An empty value, as in "lang=", passes. An empty result string
            // means the setting is accepted.
            const auto eq = setting.find('=');
            return eq == std::string::npos || eq == 0 ? std::string("expected KEY=VALUE") : std::string();
          },
          "KEY=VALUE"));
  cli.add_flag("--dev", o.dev, "development build");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Help is an answer (0); any command line that cannot be read is the usage error 2.
    return cli.exit(e) == 0 ? 0 : 2;
  }
  o.content = content;
  o.data = data.empty() ? DefaultDataFolder() : std::filesystem::path(data);
  o.script = script;
  o.screenshot = screenshot;
  return o;
}

}  // namespace quest_app
