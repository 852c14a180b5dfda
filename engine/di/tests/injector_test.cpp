/*
 * Checks injection into objects the container did not create, by static type, through a base
 * pointer and with registered injectors. The fixture binds Score and leaves Plain unbound, so
 * tests can tell a supplied service from a missing one. A true result means that injection ran;
 * false means there was nothing to run or a required service was lacking.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/di/di_container.h"
#include "engine/testing/log_capture.h"

namespace engine {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct Score {
  int value = 7;
};

// Stand-ins for components: a polymorphic base that is not the first base of the concrete type,
// so a pointer to it differs from the object's address.
struct Tagged {
  virtual ~Tagged() = default;
  std::string tag = "tagged";
};
struct ComponentBase {
  virtual ~ComponentBase() = default;
};
struct ScoreLabel : Tagged, ComponentBase {
  void Setup(std::shared_ptr<Score> s) { score = std::move(s); }
  std::shared_ptr<Score> score;
};
struct Plain : ComponentBase {};

struct Hud {
  void Construct(std::shared_ptr<Score> s, Optional<Plain> p) {
    score = std::move(s);
    hasPlain = p.hasValue();
  }
  std::shared_ptr<Score> score;
  // Starts true, so the false expected later proves that Construct received an empty Optional.
  bool hasPlain = true;
};

class InjectorTest : public ::testing::Test {
 protected:
  InjectorTest() {
    container.Bind<Score>().AsSelf();
    container.Build();
  }

  testing::LogCapture log;
  DiContainer container;
};

TEST_F(InjectorTest, InjectRunsConstructOnAnExistingObject) {
  Hud hud;
  EXPECT_TRUE(container.Inject(hud));
  EXPECT_EQ(hud.score, container.Resolve<Score>());
  EXPECT_FALSE(hud.hasPlain);
  Plain nothingToInject;
  EXPECT_FALSE(container.Inject(nothingToInject));
  EXPECT_THAT(log.messages(), IsEmpty());
}

TEST_F(InjectorTest, InjectIntoUsesTheDynamicTypeAndTheObjectsAddress) {
  container.RegisterInjector<ScoreLabel>(&ScoreLabel::Setup);
  ScoreLabel label;
  ComponentBase* asComponent = &label;
  EXPECT_TRUE(container.InjectInto(asComponent));
  EXPECT_EQ(label.score, container.Resolve<Score>());
  // Tagged lies before ComponentBase in the object, so an injector that took the base pointer for
  // the object's address would write in the wrong place; an intact tag helps to rule that out.
  EXPECT_EQ(label.tag, "tagged");

  Plain plain;
  asComponent = &plain;
  // A type without an injector and a null pointer both give false, and neither is logged.
  EXPECT_FALSE(container.InjectInto(asComponent));
  EXPECT_FALSE(container.InjectInto(static_cast<ComponentBase*>(nullptr)));
  EXPECT_THAT(log.messages(), IsEmpty());
}

TEST_F(InjectorTest, RegisteredInjectorIsUsedByInject) {
  // ScoreLabel has no method called Construct, so Inject can succeed only through this
  // registration.
  container.RegisterInjector<ScoreLabel>(&ScoreLabel::Setup);
  ScoreLabel label;
  EXPECT_TRUE(container.Inject(label));
  EXPECT_NE(label.score, nullptr);
}

TEST_F(InjectorTest, SecondInjectorForATypeIsAssertedAndIgnored) {
  container.RegisterInjector<Hud>();
  container.RegisterInjector<Hud>();
  ASSERT_EQ(log.Texts(LogType::Assert).size(), 1u);
  EXPECT_THAT(log.Texts(LogType::Assert)[0],
              HasSubstr("DI: an injector for " + TypeName<Hud>() + " is already registered"));
  Hud hud;
  // The first registration stays in force after the second was refused.
  EXPECT_TRUE(container.InjectInto(&hud));
}

struct NeedsPlain {
  void Construct(std::shared_ptr<Plain> p) {
    plain = std::move(p);
    constructed = true;
  }
  std::shared_ptr<Plain> plain;
  // Tells a skipped Construct from one that was called with a null service.
  bool constructed = false;
};

TEST_F(InjectorTest, MissingRequiredServiceSkipsConstruct) {
  NeedsPlain object;
  EXPECT_FALSE(container.Inject(object));
  EXPECT_FALSE(object.constructed);
  ASSERT_EQ(log.Texts(LogType::Assert).size(), 1u);
  EXPECT_THAT(log.Texts(LogType::Assert)[0],
              HasSubstr("DI: " + TypeName<NeedsPlain>() + " needs " + TypeName<Plain>() + ", which is not bound"));
}

}  // namespace
}  // namespace engine
