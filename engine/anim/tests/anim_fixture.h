// Test support for the animation module: a content folder in a fresh temporary directory, two
// small components (an event receiver and a tinted stand-in for a renderer, with its bindings)
// and a world with the module installed.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/animation_system.h"
#include "engine/anim/register_anim.h"
#include "engine/core/current.h"
#include "engine/testing/test_world.h"

namespace engine::testing {

class ContentDir {
 public:
  ContentDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "anim-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary content folder");
    root_ = pattern;
  }
  ~ContentDir() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  ContentDir(const ContentDir&) = delete;
  ContentDir& operator=(const ContentDir&) = delete;

  // Writes <root>/Resources/<file>.
  void Write(const std::string& file, const std::string& text) const {
    std::filesystem::path path = root_ / "Resources" / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

// Records the animation events it receives as "Operation(argument)".
class EventProbe : public Behaviour {
 public:
  std::vector<std::string>* calls = nullptr;
  std::function<void(EventProbe&)> onStep;

  void Step() {
    Record("Step()");
    if (onStep) onStep(*this);
  }
  void Say(const std::string& text) { Record("Say(" + text + ")"); }
  void Weigh(float kilos) { Record("Weigh(" + std::to_string(kilos).substr(0, 4) + ")"); }
  void Count(int n) { Record("Count(" + std::to_string(n) + ")"); }
  void Fail() { throw std::runtime_error("probe failed"); }

 private:
  void Record(std::string call) {
    if (calls) calls->push_back(std::move(call));
  }
};

// Stands in for a renderer: an alpha and a sprite path that clips may animate.
class Tint : public Component {
 public:
  float alpha = 1;
  std::string sprite;
};

inline void RegisterAnimTestTypes(TypeRegistry& r) {
  RegisterAnimationComponents(r);
  r.Add<EventProbe>("EventProbe")
      .Operation("Step", &EventProbe::Step)
      .Operation("Say", &EventProbe::Say)
      .Operation("Weigh", &EventProbe::Weigh)
      .Operation("Count", &EventProbe::Count)
      .Operation("Fail", &EventProbe::Fail);
  r.Add<Tint>("Tint").Field("alpha", &Tint::alpha);
}

inline void InstallAnimForTests(Context& context) {
  InstallAnimation(context);
  AnimationBindings& bindings = Current<AnimationBindings>();
  bindings.AddFloat<Tint>("Tint", "alpha", [](Tint& t, float v) { t.alpha = v; }, [](Tint& t) { return t.alpha; });
  bindings.AddString<Tint>("Tint", "sprite", [](Tint& t, const std::string& path) { t.sprite = path; });
}

inline TestWorldOptions AnimWorld(const ContentDir& content) {
  TestWorldOptions options;
  options.contentRoot = content.root();
  options.registerTypes = RegisterAnimTestTypes;
  options.install = InstallAnimForTests;
  return options;
}

}  // namespace engine::testing
