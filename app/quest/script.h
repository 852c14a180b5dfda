// Scripts of the quest program: one command a line, '#' starts a comment.
//   wait SECONDS | frames N | tap X Y | tap @Object/Path | drag X1 Y1 X2 Y2 SECONDS |
//   hold X Y SECONDS | key NAME | tilt X Y Z | screenshot FILE | expect scene NAME |
//   expect pref KEY VALUE | expect active PATH true|false | expect text PATH TEXT (the shown text
//   of the active object at PATH) | expect log TEXT |
//   expect pixel X Y RRGGBB (colour of the last rendered frame, within 2 per channel) | quit |
//   restart (quit, then start again on the same data; a --fresh run keeps its store)
// Screen positions are pixels from the bottom-left corner. A script is a regular file of at most
// kMaxScriptBytes; every duration is at most kMaxScriptSeconds and a frame count at most
// kMaxScriptFrames: a line beyond them cannot be parsed. Shown by script_test.cpp.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quest_app {

inline constexpr std::size_t kMaxScriptBytes = 1u << 20;
inline constexpr double kMaxScriptSeconds = 3600;
inline constexpr long long kMaxScriptFrames = 1000000;

struct WaitCommand { double seconds; };
struct FramesCommand { long long count; };
struct TapCommand { float x = 0, y = 0; std::string objectPath; };  // path set: tap that object
struct DragCommand { float x1, y1, x2, y2; double seconds; };
struct HoldCommand { float x, y; double seconds; };
struct KeyCommand { std::string name; };
struct TiltCommand { float x, y, z; };
struct ScreenshotCommand { std::string file; };
struct ExpectSceneCommand { std::string name; };
struct ExpectPrefCommand { std::string key, value; };
struct ExpectActiveCommand { std::string path; bool active; };
struct ExpectTextCommand { std::string path, text; };
struct ExpectLogCommand { std::string text; };
struct ExpectPixelCommand { int x, y; unsigned rgb; };
struct QuitCommand {};
struct RestartCommand {};

using ScriptCommand = std::variant<WaitCommand, FramesCommand, TapCommand, DragCommand, HoldCommand, KeyCommand,
                                   TiltCommand, ScreenshotCommand, ExpectSceneCommand, ExpectPrefCommand,
                                   ExpectActiveCommand, ExpectTextCommand, ExpectLogCommand, ExpectPixelCommand, QuitCommand,
                                   RestartCommand>;

struct ScriptLine {
  int number;
  std::string text;
  ScriptCommand command;
};

struct ScriptError {
  int line;
  std::string text;
  std::string reason;  // empty: not a command as written; else the bound it passes
};

struct Script {
  std::vector<ScriptLine> lines;
  std::optional<ScriptError> error;  // the first line that cannot be parsed
};

Script ParseScript(std::string_view text);

}  // namespace quest_app
