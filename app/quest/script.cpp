/*
 * Turns the text of a script into a list of typed commands, or stops at the first line it cannot
 * take. ParseScript walks the lines, drops blank ones and comments, and hands the others to
 * ParseLine, which picks a command by its first word. The word and number helpers share one string
 * view, `rest`, and shorten it as they consume arguments, so calls on it must follow the order of
 * the arguments. A command that was read is then held against the limits on durations and frame
 * counts by BeyondBounds.
 */
#include "app/quest/script.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <utility>

namespace quest_app {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Splits off the next word; `rest` keeps what follows, trimmed.
std::string_view NextWord(std::string_view& rest) {
  // Both ends are trimmed, so a caller can test rest.empty() for "no more arguments" and
  // rest.front() for the next character. With nothing left, the word comes back empty and the
  // number readers refuse it.
  rest = Trim(rest);
  auto end = rest.find_first_of(" \t");
  std::string_view word = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : Trim(rest.substr(end));
  return word;
}

// A decimal number, written out or with an exponent; no hex, no infinity, no NaN.
bool ToDouble(std::string_view w, double& out) {
  // The whole word must be consumed: "0x10" is read as 0 and stops at the 'x', so it is refused.
  // from_chars does accept "inf" and "nan", which is why isfinite is needed as well.
  auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out, std::chars_format::general);
  return !w.empty() && ec == std::errc() && p == w.data() + w.size() && std::isfinite(out);
}

bool ToFloat(std::string_view w, float& out) {
  double d;
  if (!ToDouble(w, d)) return false;
  // A finite double can still be too large for a float: 1e39 becomes infinity here and is refused
  // by the next line.
  out = static_cast<float>(d);
  return std::isfinite(out);
}

bool ToCount(std::string_view w, long long& out) {
  auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
  // The order matters: after a failed read `out` may never have been set, so it is compared only
  // once the read is known to be good.
  return ec == std::errc() && p == w.data() + w.size() && out >= 0;
}

template <int N>
bool Floats(std::string_view& rest, float (&out)[N]) {
  for (float& f : out)
    if (!ToFloat(NextWord(rest), f)) return false;
  return true;
}

// "@Path" or "@Path:FX,FY" with both fractions in 0..1.
bool ToObjectPoint(std::string_view w, ScreenPoint& out) {
  if (w.empty() || w.front() != '@') return false;
  w.remove_prefix(1);
  out = ScreenPoint{};
  // The last colon starts the fractions, so a path with a colon of its own needs them: "@A:B" is
  // refused, while "@A:B:0.5,0.5" is the middle of "A:B".
  if (auto colon = w.rfind(':'); colon != std::string_view::npos) {
    std::string_view fractions = w.substr(colon + 1);
    auto comma = fractions.find(',');
    if (comma == std::string_view::npos || !ToFloat(fractions.substr(0, comma), out.fx) ||
        !ToFloat(fractions.substr(comma + 1), out.fy))
      return false;
    if (out.fx < 0 || out.fx > 1 || out.fy < 0 || out.fy > 1) return false;
    out.within = true;
    w = w.substr(0, colon);
  }
  if (w.empty()) return false;
  out.objectPath = std::string(w);
  return true;
}

// The next point: one path word, or two numbers.
bool NextPoint(std::string_view& rest, ScreenPoint& out) {
  rest = Trim(rest);
  if (!rest.empty() && rest.front() == '@') return ToObjectPoint(NextWord(rest), out);
  float p[2];
  if (!Floats(rest, p)) return false;
  out = ScreenPoint{p[0], p[1]};
  return true;
}

// Reads one command without its `try`. Each branch requires its arguments to be complete and,
// unless the last one is free text or a path, `rest` to be empty, so a stray word makes the line
// unreadable. An unknown verb ends at the final nullopt. Limits on size are not tested here.
std::optional<ScriptCommand> ParseLine(std::string_view line) {
  std::string_view rest = line;
  std::string_view verb = NextWord(rest);
  if (verb == "wait") {
    double s;
    if (!ToDouble(NextWord(rest), s) || s < 0 || !rest.empty()) return std::nullopt;
    return WaitCommand{s};
  }
  if (verb == "frames") {
    long long n;
    if (!ToCount(NextWord(rest), n) || !rest.empty()) return std::nullopt;
    return FramesCommand{n};
  }
  if (verb == "tap") {
    TapCommand tap;
    // An object path gets all of `rest`, so names with spaces work: "tap @Main Menu/Exit".
    // Coordinates must be exactly two numbers.
    const bool ok = !rest.empty() && rest.front() == '@' ? ToObjectPoint(rest, tap.at)
                                                         : NextPoint(rest, tap.at) && rest.empty();
    if (!ok) return std::nullopt;
    return tap;
  }
  if (verb == "drag") {
    DragCommand drag;
    if (!NextPoint(rest, drag.from) || !NextPoint(rest, drag.to) || !ToDouble(NextWord(rest), drag.seconds) ||
        drag.seconds < 0 || !rest.empty())
      return std::nullopt;
    return drag;
  }
  if (verb == "hold") {
    HoldCommand hold;
    if (!NextPoint(rest, hold.at) || !ToDouble(NextWord(rest), hold.seconds) || hold.seconds < 0 || !rest.empty())
      return std::nullopt;
    return hold;
  }
  if (verb == "key") {
    std::string_view name = NextWord(rest);
    if (name.empty() || !rest.empty()) return std::nullopt;
    return KeyCommand{std::string(name)};
  }
  if (verb == "tilt") {
    float p[3];
    if (!Floats(rest, p) || !rest.empty()) return std::nullopt;
    return TiltCommand{p[0], p[1], p[2]};
  }
  if (verb == "screenshot") {
    if (rest.empty()) return std::nullopt;
    return ScreenshotCommand{std::string(rest)};
  }
  if (verb == "quit") {
    if (!rest.empty()) return std::nullopt;
    return QuitCommand{};
  }
  if (verb == "restart") {
    if (!rest.empty()) return std::nullopt;
    return RestartCommand{};
  }
  if (verb == "app") {
    std::string_view state = NextWord(rest);
    if ((state != "background" && state != "foreground") || !rest.empty()) return std::nullopt;
    return AppStateCommand{state == "background"};
  }
  if (verb == "safearea") {
    // Read as long long and then tested against int, so a margin such as 3000000000 is refused and
    // the casts below cannot change a value.
    long long m[4];
    for (long long& margin : m)
      if (!ToCount(NextWord(rest), margin) || !std::in_range<int>(margin)) return std::nullopt;
    if (!rest.empty()) return std::nullopt;
    return SafeAreaCommand{static_cast<int>(m[0]), static_cast<int>(m[1]), static_cast<int>(m[2]), static_cast<int>(m[3])};
  }
  if (verb == "expect") {
    std::string_view what = NextWord(rest);
    if (what == "scene") {
      if (rest.empty()) return std::nullopt;
      return ExpectSceneCommand{std::string(rest)};
    }
    if (what == "pref") {
      // Only the key is a single word; the value keeps its inner spaces, so "pref title Old Mill"
      // expects "Old Mill" under "title".
      std::string_view key = NextWord(rest);
      if (key.empty() || rest.empty()) return std::nullopt;
      return ExpectPrefCommand{std::string(key), std::string(rest)};
    }
    if (what == "active") {
      std::string_view path = NextWord(rest);
      std::string_view flag = NextWord(rest);
      if (path.empty() || !rest.empty() || (flag != "true" && flag != "false")) return std::nullopt;
      return ExpectActiveCommand{std::string(path), flag == "true"};
    }
    if (what == "text") {
      std::string_view path = NextWord(rest);
      if (path.empty() || rest.empty()) return std::nullopt;
      return ExpectTextCommand{std::string(path), std::string(rest)};
    }
    if (what == "pixel") {
      ExpectPixelCommand pixel;
      if (!rest.empty() && rest.front() == '@') {
        if (!ToObjectPoint(NextWord(rest), pixel.at)) return std::nullopt;
      } else {
        // Pixel coordinates are whole and not negative, unlike those of a gesture: "1.5" and "-1"
        // are refused.
        long long x, y;
        if (!ToCount(NextWord(rest), x) || !ToCount(NextWord(rest), y) || !std::in_range<int>(x) ||
            !std::in_range<int>(y))
          return std::nullopt;
        pixel.at = ScreenPoint{static_cast<float>(x), static_cast<float>(y)};
      }
      std::string_view hex = NextWord(rest);
      auto [p, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), pixel.rgb, 16);
      // The length is tested too, because a short "FFF" would otherwise pass as a number. "203040"
      // gives rgb 0x203040.
      if (hex.size() != 6 || ec != std::errc() || p != hex.data() + hex.size() || !rest.empty()) return std::nullopt;
      return pixel;
    }
    if (what == "log") {
      if (rest.empty()) return std::nullopt;
      return ExpectLogCommand{std::string(rest)};
    }
  }
  return std::nullopt;
}

// Why a command passes a bound of scripts; none when it keeps within them.
std::optional<std::string> BeyondBounds(const ScriptCommand& command) {
  // Stays 0 for commands without a duration, which therefore pass the first test. The limit itself
  // is allowed: 3600 passes, 3600.5 does not.
  double seconds = 0;
  if (auto* w = std::get_if<WaitCommand>(&command)) seconds = w->seconds;
  if (auto* d = std::get_if<DragCommand>(&command)) seconds = d->seconds;
  if (auto* h = std::get_if<HoldCommand>(&command)) seconds = h->seconds;
  if (seconds > kMaxScriptSeconds) return "a duration is at most " + std::to_string(int(kMaxScriptSeconds)) + " seconds";
  if (auto* f = std::get_if<FramesCommand>(&command); f && f->count > kMaxScriptFrames)
    return "a frame count is at most " + std::to_string(kMaxScriptFrames);
  return std::nullopt;
}

}  // namespace

Script ParseScript(std::string_view text) {
  Script script;
  std::istringstream in{std::string(text)};
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    // Blank lines and comments are counted too, so the numbers in messages match the lines of the
    // script.
    ++number;
    std::string_view line = Trim(raw);
    if (line.empty() || line.front() == '#') continue;
    // `try` takes a gesture only.
    bool tolerant = line.rfind("try ", 0) == 0;
    // "try tap 5 5" is parsed as "tap 5 5". A bare "try" does not match the prefix and fails as an
    // unknown verb.
    std::optional<ScriptCommand> command = ParseLine(tolerant ? Trim(line.substr(4)) : line);
    if (command && tolerant && !std::holds_alternative<TapCommand>(*command) &&
        !std::holds_alternative<DragCommand>(*command) && !std::holds_alternative<HoldCommand>(*command))
      command.reset();
    if (!command) {
      // The commands read so far stay in script.lines, so a caller must look at `error` before
      // playing them.
      script.error = ScriptError{number, std::string(line), {}};
      return script;
    }
    if (std::optional<std::string> beyond = BeyondBounds(*command)) {
      script.error = ScriptError{number, std::string(line), *beyond};
      return script;
    }
    // The text keeps its `try`, so messages can quote the line as it was written, apart from outer
    // blanks.
    script.lines.push_back(ScriptLine{number, std::string(line), std::move(*command), tolerant});
  }
  return script;
}

}  // namespace quest_app
