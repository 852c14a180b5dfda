/*
 * Runs the game as a desktop program, in a window or headless, freely or driven by a script. Run
 * deals with the modes that need no game, parses the script, secures the data folder, then calls
 * Start, steps the game through Frame and ends with Stop. A script handler returns a value above 0
 * to end the run with that exit code, 1 for a failed line and 2 for one that cannot be played, and
 * -1 or 0 to go on. Frame needs a successful Start, which makes the context and the clock it
 * advances.
 */
#include "app/quest/app.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>
#include <variant>

#include "app/quest/component_list.h"
#include "app/quest/content_check.h"
#include "app/quest/desktop_url.h"
#include "app/quest/engine_setup.h"
#include "app/quest/kept_prefs_store.h"
#include "app/quest/temporary_folder.h"
#include "engine/core/data_folder_lock.h"
#include "engine/core/file_read.h"
#include "engine/core/find.h"
#include "engine/core/memory_prefs_store.h"
#include "engine/core/sqlite_prefs_store.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/font_library.h"
#include "engine/render/renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_window_backend.h"
#include "engine/render/software_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text.h"

namespace quest_app {

namespace {

// Messages go to stderr, while the component list and the content report go to stdout and can be
// piped cleanly.
void PrintMessage(const engine::LogMessage& m) {
  std::string line = "[" + std::string(engine::LogTypeName(m.type)) + "] " + m.text;
  if (!m.stack.empty()) line += " (" + m.stack + ")";
  std::fprintf(stderr, "%s\n", line.c_str());
}

// What a preference holds, as text, and whether it exists: typed reads with two different
// defaults tell which type the key has.
std::optional<std::string> PrefAsText(engine::PrefsStore& prefs, const std::string& key) {
  if (!prefs.HasKey(key)) return std::nullopt;
  // A key holding the int 5 gives 5 for both defaults; a key of another type gives back the two
  // defaults, which differ.
  if (prefs.GetInt(key, INT_MIN) == prefs.GetInt(key, INT_MAX)) return std::to_string(prefs.GetInt(key));
  float a = prefs.GetFloat(key, 1.f), b = prefs.GetFloat(key, 2.f);
  // NaN does not equal itself, so without the second test a float key holding NaN would be taken
  // for a string.
  if (a == b || (std::isnan(a) && std::isnan(b))) {
    std::ostringstream s;
    s << a;
    return s.str();
  }
  return prefs.GetString(key);
}

bool PrefMatches(engine::PrefsStore& prefs, const std::string& key, const std::string& expected) {
  if (!prefs.HasKey(key)) return false;
  // Ints are compared as text, so an expected "05" does not match a stored 5.
  if (prefs.GetInt(key, INT_MIN) == prefs.GetInt(key, INT_MAX)) return std::to_string(prefs.GetInt(key)) == expected;
  float a = prefs.GetFloat(key, 1.f), b = prefs.GetFloat(key, 2.f);
  if (a == b) {
    char* end = nullptr;
    float e = std::strtof(expected.c_str(), &end);
    // Characters left over after the number refuse the match. The tolerance grows with the
    // expected value but not below that of 1: about 0.002 for 200, and 0.00001 for 0.5.
    return end && *end == '\0' && std::fabs(a - e) <= 1e-5f * std::max(1.f, std::fabs(e));
  }
  return prefs.GetString(key) == expected;
}

// Where a script point lies on the screen: pixels as written; an object's centre is the centre
// of its interface rect (in pixels already on an overlay canvas), else its position through the
// main camera; fractions are taken of that rect, or of its sprite's bounds through the camera.
std::variant<engine::Vector2, std::string> Locate(const ScreenPoint& p) {
  if (p.objectPath.empty()) return engine::Vector2{p.x, p.y};
  engine::GameObject* target = engine::Find(p.objectPath);
  if (!target) return std::string("no active object at that path");
  engine::Camera* camera = engine::Camera::main();
  // Fractions count from the corner of the rect: with x 100, width 200 and fx 0.25 the point lies
  // at x 150.
  auto within = [&p](engine::Rect r) { return engine::Vector2{r.x + p.fx * r.width, r.y + p.fy * r.height}; };
  if (auto* rect = target->GetComponent<engine::RectTransform>()) {
    engine::Canvas* canvas = target->GetComponentInParent<engine::Canvas>();
    // An overlay canvas needs no camera, so its rects can be located even while the scene has no
    // main camera.
    const bool overlay = canvas && canvas->rootCanvas().renderMode == engine::RenderMode::ScreenSpaceOverlay;
    if (overlay || camera) {
      engine::Rect r = engine::RectTransformUtility::ScreenRect(*rect, overlay ? nullptr : camera);
      return p.within ? within(r) : r.center();
    }
  }
  // Also reached by an interface object off an overlay canvas when there is no camera to project
  // it.
  if (!camera) return std::string("no main camera");
  if (!p.within) {
    engine::Vector3 screen = camera->WorldToScreenPoint(target->transform().position());
    return engine::Vector2{screen.x, screen.y};
  }
  auto* renderer = target->GetComponent<engine::Renderer>();
  if (!renderer) return std::string("no rect or sprite to take fractions of");
  engine::Bounds b = renderer->bounds();
  engine::Vector3 lo = camera->WorldToScreenPoint(b.min()), hi = camera->WorldToScreenPoint(b.max());
  return within(engine::Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y));
}

// Inherits from the given lambdas and joins their call operators in one overload set, so that
// std::visit picks the handler by the type of the command. The guide below deduces the lambda
// types.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Turns the simulator's yes or no into the form Gesture expects, where an empty result means that
// there was no problem.
std::optional<std::string> Refused(bool accepted) {
  if (accepted) return std::nullopt;
  return "the input was refused";
}

}  // namespace

QuestApp::QuestApp(Options options) : options_(std::move(options)) {}

QuestApp::~QuestApp() = default;

// False before Start and after Stop as well as after a quit request, so loops can test it without
// looking at the context.
bool QuestApp::Running() const { return context_ && !context_->quitRequested(); }

// Builds the context first, then the device settings, fonts, components and systems, and loads the
// first scene last. Some failures come after the context exists, so the caller has to call Stop
// after a false result too, as Run does.
bool QuestApp::Start() {
  engine::ContextOptions co;
  co.contentRoot = options_.content;
  co.seed = options_.seed;
  co.developmentBuild = options_.dev;
  co.dataFolder = options_.data;
  for (const std::string& d : options_.device)
    if (!co.device.Parse(d)) {
      std::fprintf(stderr, "quest: unreadable --device setting '%s' (expected KEY=VALUE)\n", d.c_str());
      return false;
    }
  auto clock = std::make_unique<engine::ManualClock>();
  // The clock itself moves into the context. This plain pointer lets Frame advance it and is valid
  // until Stop resets the context.
  clock_ = clock.get();
  co.clock = std::move(clock);
  if (options_.fresh) {
    // The memory store belongs to the app and not to the context, so the preferences of a fresh
    // run survive a restart command, as they would on disk.
    if (!freshPrefs_) freshPrefs_ = std::make_unique<engine::MemoryPrefsStore>();
    co.prefs = std::make_unique<KeptPrefsStore>(*freshPrefs_);
  } else {
    co.prefs = engine::SqlitePrefsStore::Open(options_.data / "prefs.db");
  }
  // The device is configured once the printer listens, so unreadable settings are said.
  const engine::DeviceSettings device = std::move(co.device);
  co.device = {};
  context_ = std::make_unique<engine::Context>(std::move(co));
  // Besides printing, this fills history_, which the log expectations of a script search.
  context_->log().messageReceived.Add([this](const engine::LogMessage& m) {
    PrintMessage(m);
    history_.push_back(m);
  });
  context_->device().Configure(device);
  // Outside a fresh run a memory store means that the database did not open. The error is raised
  // after the listener is in place, or it would not be printed.
  if (!options_.fresh && dynamic_cast<engine::MemoryPrefsStore*>(&context_->prefs()))
    engine::Debug::LogError("PREFS: no store could be opened in " + options_.data.string() +
                            "; settings and progress will not be kept");
  if (!engine::FontLibrary::Init()) return false;
  RegisterAllComponents(context_->registry());
  SystemsConfig systems;
  systems.headless = options_.headless;
  if (!options_.headless) {
    std::string error;
    systems.window = engine::SdlWindowBackend::Open(engine::Screen::width(), engine::Screen::height(), "Quest", error);
    if (!systems.window) {
      std::fprintf(stderr, "quest: cannot open a window (%s); --headless runs without one\n", error.c_str());
      return false;
    }
    // Links open on the desktop just for runs with a window; a headless run leaves the opener as
    // it was.
    context_->device().urlOpener = OpenUrlOnDesktop;
  }
  InstallSystems(*context_, std::move(systems));
  if (!context_->scenes().LoadBuildOrder() || context_->scenes().sceneCountInBuildSettings() == 0) {
    std::fprintf(stderr, "quest: no scenes to play in %s\n", options_.content.string().c_str());
    return false;
  }
  StartCompositionRoot();
  return context_->scenes().LoadSceneNow(0);
}

// Does nothing without a context, so it can follow a failed Start. The reset hooks run before the
// context is destroyed because the registry that runs them belongs to it, and the clock pointer is
// cleared because its target has gone too.
void QuestApp::Stop() {
  if (!context_) return;
  context_->Quit();
  context_->registry().RunResetHooks();
  context_.reset();
  clock_ = nullptr;
}

void QuestApp::Frame() {
  // Headless runs advance by this fixed step however long a frame really takes: at 50 fps it is
  // 0.02 s. With a window the measured time below replaces it.
  float dt = 1.f / static_cast<float>(options_.fps);
  if (!options_.headless) {
    // The window runs in real time, at most at the target rate.
    using Clock = std::chrono::steady_clock;
    auto now = Clock::now();
    // 16667 microseconds is one frame at 60 per second. The first frame has no predecessor, so one
    // is assumed a frame earlier: it starts without sleeping and gets a step of about 0.0167 s,
    // into which the loading time does not enter.
    if (framesRun_ == 0) lastFrame_ = now - std::chrono::microseconds(16667);
    auto due = lastFrame_ + std::chrono::microseconds(16667);
    if (now < due) std::this_thread::sleep_until(due);
    now = Clock::now();
    // A late frame is not caught up by extra ones; its whole length goes into the step. If 45 ms
    // have passed, dt is 0.045.
    dt = std::chrono::duration<float>(now - lastFrame_).count();
    lastFrame_ = now;
  }
  // The clock moves before the step, so that code run within the frame already reads the new time.
  clock_->Advance(dt);
  context_->Step(dt);
  ++framesRun_;
}

// Returns the exit code of the process: 0 for a good run, 1 for a failed check, start, script
// line, screenshot or data folder, 2 for a script that cannot be read, parsed or played.
int QuestApp::Run() {
  if (options_.check) return Check();
  if (options_.listComponents) {
    std::fputs(ListAllComponents().c_str(), stdout);
    return 0;
  }
  Script script;
  if (!options_.script.empty()) {
    std::string text, error;
    if (!engine::ReadRegularFile(options_.script, kMaxScriptBytes, text, error)) {
      std::fprintf(stderr, "quest: cannot read script %s (%s)\n", options_.script.string().c_str(), error.c_str());
      return 2;
    }
    // Parsed before any folder, lock or context is made, so a script with a syntax error ends the
    // run with nothing to undo.
    script = ParseScript(text);
    scriptName_ = options_.script.filename().string();
    if (script.error) {
      const std::string reason = script.error->reason.empty() ? "" : " (" + script.error->reason + ")";
      std::fprintf(stderr, "%s:%d: cannot parse: %s%s\n", scriptName_.c_str(), script.error->line,
                   script.error->text.c_str(), reason.c_str());
      return 2;
    }
  }
  // A fresh run keeps its files in a folder of its own that goes at exit.
  std::unique_ptr<TemporaryFolder> freshFolder;
  if (options_.fresh) {
    freshFolder = std::make_unique<TemporaryFolder>();
    if (freshFolder->path().empty()) {
      std::fprintf(stderr, "quest: no temporary folder for a --fresh run\n");
      return 1;
    }
    // This replaces a data folder given in the options, so the lock and the start below work in
    // the temporary one.
    options_.data = freshFolder->path();
  }
  // The data folder belongs to one program at a time; the lock goes with the process.
  std::unique_ptr<engine::DataFolderLock> lock;
  // The lock is declared after the temporary folder and locals are destroyed in reverse order, so
  // the lock is let go before the folder that holds its file.
  if (!options_.data.empty()) {
    std::string error;
    lock = engine::DataFolderLock::Acquire(options_.data / kLockFile, error);
    if (!lock) {
      std::fprintf(stderr, "quest: the data folder %s cannot be used: %s\n", options_.data.string().c_str(),
                   error.c_str());
      return 1;
    }
  }
  if (!Start()) {
    Stop();
    return 1;
  }
  int code = 0;
  // The option is tested and not the parsed lines: a script file without commands ends the run at
  // once instead of playing on without limit.
  if (!options_.script.empty()) {
    code = RunScript(script);
  } else {
    while (Running() && (options_.frames < 0 || framesRun_ < options_.frames)) Frame();
  }
  // Has to come before Stop, while the context and its last frame still exist. A run that has
  // already failed keeps its own code and takes no picture.
  if (!options_.screenshot.empty() && code == 0 && !TakeScreenshot(options_.screenshot.string())) code = 1;
  Stop();
  return code;
}

int QuestApp::RunScript(const Script& script) {
  for (std::size_t i = 0; i < script.lines.size(); ++i) {
    const ScriptLine& line = script.lines[i];
    const int code = Execute(line);
    // Both 0 and -1 pass this test; whether the run is over is then decided by Running.
    if (code > 0) return code;
    // A quit (the script's or the game's own) ends the run well only on the last line.
    if (!Running()) {
      if (i + 1 == script.lines.size()) return 0;
      std::fprintf(stderr, "%s:%d: %s: the game quit before the script's last line (line %d)\n", scriptName_.c_str(),
                   line.number, line.text.c_str(), script.lines.back().number);
      return 1;
    }
    // A negative frame count means no limit. The limit is tested between lines, so a wait of 100
    // frames runs to its end even when 10 are allowed.
    if (options_.frames >= 0 && framesRun_ >= options_.frames) break;
  }
  return 0;
}

int QuestApp::Fail(const ScriptLine& line, const std::string& found) {
  std::fprintf(stderr, "%s:%d: %s: found %s\n", scriptName_.c_str(), line.number, line.text.c_str(), found.c_str());
  return 1;
}

int QuestApp::Unplayable(const ScriptLine& line, const std::string& why) {
  std::fprintf(stderr, "%s:%d: cannot play: %s (%s)\n", scriptName_.c_str(), line.number, line.text.c_str(),
               why.c_str());
  return 2;
}

std::optional<std::string> QuestApp::OffScreen(std::initializer_list<engine::Vector2> points) const {
  const int w = engine::Screen::width(), h = engine::Screen::height();
  // Written as a negated test so that NaN coordinates count as off the screen too. The far edges
  // still belong to it: at a width of 1080, x 1080 passes and 1080.5 does not.
  for (engine::Vector2 p : points)
    if (!(p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(w) && p.y <= static_cast<float>(h)))
      return "off the screen of " + std::to_string(w) + " x " + std::to_string(h) + " pixels";
  return std::nullopt;
}

int QuestApp::Execute(const ScriptLine& line) {
  // One handler per command: a command without one does not compile.
  return std::visit(
      Overloaded{
          [&](const WaitCommand& w) {
            // Part of a frame counts as a whole one, but the small amount taken off keeps rounding
            // noise from adding another: a product just above 7 gives 7 frames, while 7.2 gives 8.
            long long frames = static_cast<long long>(std::ceil(w.seconds * options_.fps - 1e-9));
            for (long long i = 0; i < frames && Running(); ++i) Frame();
            return -1;
          },
          [&](const FramesCommand& f) {
            for (long long i = 0; i < f.count && Running(); ++i) Frame();
            return -1;
          },
          [&](const QuitCommand&) {
            engine::Application::Quit();
            return 0;
          },
          [&](const AppStateCommand& a) {
            // The change is only queued here; the frame run next gives the game the chance to
            // handle it before the following script line looks at the result.
            QueueAppState(a.background);
            Frame();
            return -1;
          },
          [&](const SafeAreaCommand& m) {
            if (!context_->device().SetSafeAreaInsets(m.top, m.bottom, m.left, m.right))
              return Unplayable(line, "no safe area left on the screen of " + std::to_string(engine::Screen::width()) +
                                          " x " + std::to_string(engine::Screen::height()) + " pixels");
            // A restart configures the device again from the options.
            options_.device.push_back("safearea.insets=" + std::to_string(m.top) + "," + std::to_string(m.bottom) + "," +
                                      std::to_string(m.left) + "," + std::to_string(m.right));
            return -1;
          },
          [&](const RestartCommand&) {
            Stop();
            // After a restart, log expectations hear only messages from the new start, and the
            // frame limit counts from zero again.
            history_.clear();
            framesRun_ = 0;
            return Start() ? -1 : Fail(line, "no new start");
          },
          [&](const ExpectSceneCommand& e) {
            std::string name = context_->scenes().GetActiveScene().name();
            return name == e.name ? -1 : Fail(line, "'" + name + "'");
          },
          [&](const ExpectPrefCommand& e) {
            // The typed comparison decides; the text form is made just for the failure message.
            if (PrefMatches(context_->prefs(), e.key, e.value)) return -1;
            auto text = PrefAsText(context_->prefs(), e.key);
            return Fail(line, text ? "'" + *text + "'" : "no such key");
          },
          [&](const ExpectActiveCommand& e) {
            engine::GameObject* found = nullptr;
            // engine::Find serves active objects, but this command may also expect an inactive
            // one, so the objects of the world are walked instead. If several share the path, the
            // first one met counts.
            context_->world().ForEachObject(
                [&](engine::GameObject& o) {
                  if (!found && o.path() == e.path) found = &o;
                },
                true);
            if (!found) return Fail(line, "no object at that path");
            return found->activeInHierarchy() == e.active ? -1
                                                           : Fail(line, found->activeInHierarchy() ? "true" : "false");
          },
          [&](const ExpectTextCommand& e) {
            engine::GameObject* found = engine::Find(e.path);
            if (!found) return Fail(line, "no active object at that path");
            // The optional tells an object without a text component from one whose text is empty.
            // A Text wins over a TextMesh on the same object.
            std::optional<std::string> shown;
            if (auto* text = found->GetComponent<engine::Text>()) shown = text->text;
            else if (auto* mesh = found->GetComponent<engine::TextMesh>()) shown = mesh->text;
            if (!shown) return Fail(line, "no text there");
            return *shown == e.text ? -1 : Fail(line, "'" + *shown + "'");
          },
          [&](const ExpectLogCommand& e) {
            for (const engine::LogMessage& m : history_)
              if (m.text == e.text) return -1;
            return Fail(line, "no such message");
          },
          [&](const ScreenshotCommand& shot) {
            return TakeScreenshot(shot.file) ? -1 : Fail(line, "no screenshot written");
          },
          [&](const ExpectPixelCommand& e) {
            engine::RenderSystem* render = engine::RenderSystem::current();
            if (!render) return Fail(line, "no renderer");
            auto at = Locate(e.at);
            if (auto* why = std::get_if<std::string>(&at)) return Fail(line, *why);
            const engine::Vector2 point = std::get<engine::Vector2>(at);
            // Pixels given as numbers make the line unplayable when they lie off the screen, while
            // an object found there is a failed expectation.
            if (auto off = OffScreen({point}))
              return e.at.objectPath.empty() ? Unplayable(line, *off) : Fail(line, *off);
            // The last draw list is drawn again in software, so the test needs no window and works
            // in headless runs as well.
            engine::SoftwareRenderer frame;
            frame.Render(render->lastDrawList());
            engine::Color32 p = frame.Pixel(static_cast<int>(point.x), static_cast<int>(point.y));
            // Packs the channels in the layout of e.rgb, so 255, 128, 0 prints as FF8000. The
            // buffer holds those six digits and the terminator.
            unsigned rgb = (unsigned(p.r) << 16) | (unsigned(p.g) << 8) | unsigned(p.b);
            char found[8];
            std::snprintf(found, sizeof found, "%06X", rgb);
            // Blending and tinting may round a channel by one or two steps.
            auto near = [](unsigned a, unsigned b) { return (a > b ? a - b : b - a) <= 2; };
            // Each channel has to be near on its own: an expected 80 in hex, which is 128, accepts
            // 126 to 130.
            bool same = near(p.r, (e.rgb >> 16) & 0xFF) && near(p.g, (e.rgb >> 8) & 0xFF) && near(p.b, e.rgb & 0xFF);
            return same ? -1 : Fail(line, found);
          },
          [&](const TapCommand& t) {
            return Gesture(line, {t.at}, [&](engine::InputSimulator& finger, const std::vector<engine::Vector2>& at) {
              return Refused(finger.Tap(at[0]));
            });
          },
          [&](const DragCommand& d) {
            // Gesture keeps the order of the points, so at[0] is where the drag starts and at[1]
            // where it ends.
            return Gesture(line, {d.from, d.to},
                           [&](engine::InputSimulator& finger, const std::vector<engine::Vector2>& at) {
                             return Refused(finger.Drag(at[0], at[1], static_cast<float>(d.seconds)));
                           });
          },
          [&](const HoldCommand& h) {
            return Gesture(line, {h.at}, [&](engine::InputSimulator& finger, const std::vector<engine::Vector2>& at) {
              return Refused(finger.Hold(at[0], static_cast<float>(h.seconds)));
            });
          },
          [&](const KeyCommand& k) {
            // Keys and tilts have no place on the screen; with an empty list the search for points
            // is skipped.
            return Gesture(line, {}, [&](engine::InputSimulator& finger, const std::vector<engine::Vector2>&) {
              return Refused(finger.Key(k.name));
            });
          },
          [&](const TiltCommand& t) {
            return Gesture(line, {}, [&](engine::InputSimulator& finger, const std::vector<engine::Vector2>&) {
              return Refused(finger.Tilt({t.x, t.y, t.z}));
            });
          },
      },
      line.command);
}

int QuestApp::Gesture(const ScriptLine& line, const std::vector<ScreenPoint>& points, const GestureGiver& give) {
  // Pixels off the screen cannot be played as written; an object that is missing or off the
  // screen fails the line. After `try` neither stops the script.
  std::vector<engine::Vector2> at;
  // The points are located before any input is given, so a drag aims at where its end object was
  // at the start, even if that object moves meanwhile.
  for (const ScreenPoint& p : points) {
    auto located = Locate(p);
    std::optional<std::string> problem;
    if (auto* why = std::get_if<std::string>(&located)) problem = *why;
    else if (auto off = OffScreen({std::get<engine::Vector2>(located)}))
      problem = p.objectPath.empty() ? *off : "the object off the screen";
    if (problem && line.tolerant) return -1;
    if (problem) return p.objectPath.empty() ? Unplayable(line, *problem) : Fail(line, *problem);
    at.push_back(std::get<engine::Vector2>(located));
  }
  engine::InputSystem* input = engine::InputSystem::current();
  // A missing input system fails the line even when it is tolerant.
  if (!input) return Fail(line, "no input system");
  engine::InputSimulator& finger = input->simulator();
  // Giving the gesture starts it; the loop below then runs frames until the simulator is no longer
  // busy, so the next script line sees the finished gesture. A quit of the game ends the loop
  // early.
  if (std::optional<std::string> problem = give(finger, at)) return line.tolerant ? -1 : Fail(line, *problem);
  while (finger.busy() && Running()) Frame();
  return -1;
}

// A missing renderer and a failed write end in the same message and the same false result.
bool QuestApp::TakeScreenshot(const std::string& file) {
  engine::RenderSystem* render = engine::RenderSystem::current();
  if (render && render->Screenshot(file)) return true;
  std::fprintf(stderr, "quest: cannot write the screenshot %s\n", file.c_str());
  return false;
}

// Reads the content without calling Start, so it needs no context, data folder or lock. The
// problems are printed first and the summary line last.
int QuestApp::Check() {
  ContentReport report = CheckContent(options_.content);
  for (const std::string& e : report.errors) std::printf("%s\n", e.c_str());
  std::printf("%s: %d scenes, %d templates, %zu problems\n", report.errors.empty() ? "content OK" : "content BROKEN",
              report.scenes, report.templates, report.errors.size());
  return report.errors.empty() ? 0 : 1;
}

}  // namespace quest_app
