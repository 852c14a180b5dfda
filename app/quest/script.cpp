#include "app/quest/script.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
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
  rest = Trim(rest);
  auto end = rest.find_first_of(" \t");
  std::string_view word = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : Trim(rest.substr(end));
  return word;
}

bool ToDouble(std::string_view w, double& out) {
  if (w.empty()) return false;
  std::string s(w);
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end && *end == '\0' && std::isfinite(out);
}

bool ToFloat(std::string_view w, float& out) {
  double d;
  if (!ToDouble(w, d)) return false;
  out = static_cast<float>(d);
  return std::isfinite(out);
}

bool ToCount(std::string_view w, long long& out) {
  auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
  return ec == std::errc() && p == w.data() + w.size() && out >= 0;
}

template <int N>
bool Floats(std::string_view& rest, float (&out)[N]) {
  for (float& f : out)
    if (!ToFloat(NextWord(rest), f)) return false;
  return true;
}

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
    if (!rest.empty() && rest.front() == '@') {
      std::string path(rest.substr(1));
      if (path.empty()) return std::nullopt;
      return TapCommand{0, 0, path};
    }
    float p[2];
    if (!Floats(rest, p) || !rest.empty()) return std::nullopt;
    return TapCommand{p[0], p[1], {}};
  }
  if (verb == "drag") {
    float p[4];
    double s;
    if (!Floats(rest, p) || !ToDouble(NextWord(rest), s) || s < 0 || !rest.empty()) return std::nullopt;
    return DragCommand{p[0], p[1], p[2], p[3], s};
  }
  if (verb == "hold") {
    float p[2];
    double s;
    if (!Floats(rest, p) || !ToDouble(NextWord(rest), s) || s < 0 || !rest.empty()) return std::nullopt;
    return HoldCommand{p[0], p[1], s};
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
  if (verb == "expect") {
    std::string_view what = NextWord(rest);
    if (what == "scene") {
      if (rest.empty()) return std::nullopt;
      return ExpectSceneCommand{std::string(rest)};
    }
    if (what == "pref") {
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
      long long x, y;
      std::string_view hex;
      if (!ToCount(NextWord(rest), x) || !ToCount(NextWord(rest), y) || !std::in_range<int>(x) ||
          !std::in_range<int>(y))
        return std::nullopt;
      hex = NextWord(rest);
      unsigned rgb = 0;
      auto [p, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), rgb, 16);
      if (hex.size() != 6 || ec != std::errc() || p != hex.data() + hex.size() || !rest.empty()) return std::nullopt;
      return ExpectPixelCommand{static_cast<int>(x), static_cast<int>(y), rgb};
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
    ++number;
    std::string_view line = Trim(raw);
    if (line.empty() || line.front() == '#') continue;
    std::optional<ScriptCommand> command = ParseLine(line);
    if (!command) {
      script.error = ScriptError{number, std::string(line), {}};
      return script;
    }
    if (std::optional<std::string> beyond = BeyondBounds(*command)) {
      script.error = ScriptError{number, std::string(line), *beyond};
      return script;
    }
    script.lines.push_back(ScriptLine{number, std::string(line), std::move(*command)});
  }
  return script;
}

}  // namespace quest_app
