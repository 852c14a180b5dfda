// Scripts of the quest program: one command a line, '#' starts a comment.
//   wait SECONDS | frames N | tap POINT | drag POINT POINT SECONDS | hold POINT SECONDS |
//   key NAME | tilt X Y Z | screenshot FILE | expect scene NAME | expect pref KEY VALUE |
//   expect active PATH true|false | expect text PATH TEXT (the shown text of the active object at
//   PATH) | expect log TEXT | expect pixel POINT RRGGBB (colour of the last rendered frame, within 2
//   per channel) | quit (the end of the run: a quit, this or the game's own, before the last line
//   fails it) | restart (quit, then start again on the same data; a --fresh run keeps its store) |
//   try GESTURE (a tap, drag or hold that is skipped when it cannot be given) |
//   app background|foreground (the window loses its focus and is minimised, or is restored and
//   gets it back, as a player switching apps does) | safearea TOP BOTTOM LEFT RIGHT (the screen's
//   unsafe margins in pixels from then on, through restarts: a notch, rounded corners)
// Numbers are decimals, with or without an exponent (no hex, infinity or NaN). A POINT is X Y,
// pixels from the bottom-left corner, or @Object/Path: the centre of the active object's interface rect, else its position through the main camera; @Object/Path:FX,FY is the
// point at those fractions (0..1) of its rect or sprite from the lower-left corner. `tap` takes
// the rest of its line as the path; elsewhere a path is one word. A script is a regular file of
// at most kMaxScriptBytes; every duration is at most kMaxScriptSeconds and a frame count at most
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
struct ScreenPoint {
  float x = 0, y = 0;      // pixels, when no path is set
  std::string objectPath;  // set: a point of that object
  bool within = false;     // the point at fractions fx, fy of the object's rect, not its centre
  float fx = 0.5f, fy = 0.5f;
};
struct TapCommand { ScreenPoint at; };
struct DragCommand { ScreenPoint from, to; double seconds; };
struct HoldCommand { ScreenPoint at; double seconds; };
struct KeyCommand { std::string name; };
struct TiltCommand { float x, y, z; };
struct ScreenshotCommand { std::string file; };
struct ExpectSceneCommand { std::string name; };
struct ExpectPrefCommand { std::string key, value; };
struct ExpectActiveCommand { std::string path; bool active; };
struct ExpectTextCommand { std::string path, text; };
struct ExpectLogCommand { std::string text; };
struct ExpectPixelCommand { ScreenPoint at; unsigned rgb = 0; };
struct QuitCommand {};
struct RestartCommand {};
struct AppStateCommand { bool background; };
struct SafeAreaCommand { int top, bottom, left, right; };

using ScriptCommand = std::variant<WaitCommand, FramesCommand, TapCommand, DragCommand, HoldCommand, KeyCommand,
                                   TiltCommand, ScreenshotCommand, ExpectSceneCommand, ExpectPrefCommand,
                                   ExpectActiveCommand, ExpectTextCommand, ExpectLogCommand, ExpectPixelCommand, QuitCommand,
                                   RestartCommand, AppStateCommand, SafeAreaCommand>;

struct ScriptLine {
  int number;
  std::string text;
  ScriptCommand command;
  bool tolerant = false;  // written after `try`: a gesture that cannot be given is skipped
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
