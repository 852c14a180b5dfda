/*
 * Pins down how the container behaves from binding to disposal: the order of creation and hooks,
 * shared contracts, missing or cyclic dependencies, and sources that throw. The fixture binds one
 * Journal as a ready instance; services derived from Noted write their calls to it, and tests
 * compare its lines with the expected order. Tests bind first, then build and resolve, and read
 * the container's complaints back from the log capture.
 */
#include "engine/di/di_container.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/testing/log_capture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Every fixture service notes its Construct, Initialize and Dispose calls here.
struct Journal {
  std::vector<std::string> lines;
};

// The journal is null until a derived Construct stores it, so Note may run only after that;
// Initialize and Dispose rely on Construct having been called.
struct Noted {
  std::shared_ptr<Journal> journal;
  void Note(const std::string& line) const { journal->lines.push_back(line); }
};

struct Config : Noted {
  void Construct(std::shared_ptr<Journal> j) {
    journal = std::move(j);
    Note("Config.Construct");
  }
  void Initialize() { Note("Config.Initialize"); }
  void Dispose() { Note("Config.Dispose"); }
};

// Config is a required parameter, so creating Storage forces Config into being first, even when
// Config is bound lazily.
struct Storage : Noted {
  void Construct(std::shared_ptr<Journal> j, std::shared_ptr<Config> config) {
    journal = std::move(j);
    hasConfig = config != nullptr;
    Note("Storage.Construct");
  }
  void Initialize() { Note("Storage.Initialize"); }
  void Dispose() { Note("Storage.Dispose"); }
  bool hasConfig = false;
};

struct Audio : Noted {
  void Construct(std::shared_ptr<Journal> j) {
    journal = std::move(j);
    Note("Audio.Construct");
  }
  void Initialize() { Note("Audio.Initialize"); }
  void Dispose() { Note("Audio.Dispose"); }
};

class ContainerTest : public ::testing::Test {
 protected:
  ContainerTest() { container.Bind<Journal>().AsSelf().FromInstance(journal); }
  const std::vector<std::string>& lines() const { return journal->lines; }

  // Members are destroyed in reverse order, so the container goes first, while the journal and the
  // log capture still exist.
  testing::LogCapture log;
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  DiContainer container;
};

TEST_F(ContainerTest, EagerServiceCreatesItsLazyDependencyFirst) {
  // Construction follows need: Storage comes first but pulls in Config, giving Config, Storage,
  // Audio. Initialize is a separate pass after all constructions and follows binding order
  // instead: Storage, Audio, Config.
  container.Bind<Storage>().AsSelf().NonLazy();
  container.Bind<Audio>().AsSelf().NonLazy();
  container.Bind<Config>().AsSelf().Lazy();
  container.Build();
  EXPECT_TRUE(container.Resolve<Storage>()->hasConfig);
  EXPECT_THAT(lines(), ElementsAre("Config.Construct", "Storage.Construct", "Audio.Construct",
                                   "Storage.Initialize", "Audio.Initialize", "Config.Initialize"));
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(ContainerTest, DisposeRunsInReverseBindingOrderOnce) {
  container.Bind<Storage>().AsSelf().NonLazy();
  // Bound between the other two but constructed first, because Storage needs it. Disposal in
  // reverse of construction would give Audio, Storage, Config; the expected Audio, Config, Storage
  // shows that binding order decides.
  container.Bind<Config>().AsSelf();
  container.Bind<Audio>().AsSelf().NonLazy();
  container.Build();
  // Drops the lines written during Build, so that only Dispose calls are compared.
  journal->lines.clear();
  container.DisposeAll();
  // The second call must add no lines.
  container.DisposeAll();
  EXPECT_THAT(lines(), ElementsAre("Audio.Dispose", "Config.Dispose", "Storage.Dispose"));
}

TEST_F(ContainerTest, UnneededLazyServiceWaitsForFirstResolveAndIsInitialisedThen) {
  // Neither Lazy nor NonLazy is given, and Build leaves the journal empty: a binding is lazy by
  // default.
  container.Bind<Audio>().AsSelf();
  container.Build();
  EXPECT_THAT(lines(), IsEmpty());
  std::shared_ptr<Audio> audio = container.Resolve<Audio>();
  EXPECT_THAT(lines(), ElementsAre("Audio.Construct", "Audio.Initialize"));
  // A later Resolve returns the same instance and runs no hook again.
  EXPECT_EQ(container.Resolve<Audio>(), audio);
  EXPECT_THAT(lines(), ElementsAre("Audio.Construct", "Audio.Initialize"));
  container.DisposeAll();
  EXPECT_EQ(lines().back(), "Audio.Dispose");
}

// Before Build, Resolve only constructs; Initialize is held back until Build, which does not
// construct the service a second time.
TEST_F(ContainerTest, ResolvedBeforeBuildIsInitialisedByBuild) {
  container.Bind<Audio>().AsSelf();
  container.Resolve<Audio>();
  EXPECT_THAT(lines(), ElementsAre("Audio.Construct"));
  container.Build();
  EXPECT_THAT(lines(), ElementsAre("Audio.Construct", "Audio.Initialize"));
}

struct IAds {
  virtual ~IAds() = default;
  virtual int Show() = 0;
};
struct IAdsDebugInfo {
  virtual ~IAdsDebugInfo() = default;
  virtual int shown() const = 0;
};
struct Ads : IAds, IAdsDebugInfo {
  Ads() { ++created; }
  int Show() override { return ++count; }
  int shown() const override { return count; }
  int count = 0;
  // Static, so the count carries over between tests in one process; a test that checks it must
  // reset it first.
  static inline int created = 0;
};

TEST_F(ContainerTest, OneInstanceServesEveryContract) {
  Ads::created = 0;
  container.Bind<Ads>().AsSelf().As<IAds>().As<IAdsDebugInfo>().NonLazy();
  container.Build();
  container.Resolve<IAds>()->Show();
  EXPECT_EQ(container.Resolve<IAdsDebugInfo>()->shown(), 1);
  // A pointer to a base may differ from the object's own address, so the Ads pointer is converted
  // to IAds before the two are compared.
  EXPECT_EQ(static_cast<IAds*>(container.Resolve<Ads>().get()), container.Resolve<IAds>().get());
  EXPECT_EQ(Ads::created, 1);
}

TEST_F(ContainerTest, UnboundTypeIsAssertedByResolveOnly) {
  container.Build();
  // TryResolve reports a missing binding only by returning null; Resolve also logs an assert,
  // which is why the log is checked between the two calls.
  EXPECT_EQ(container.TryResolve<IAds>(), nullptr);
  EXPECT_THAT(log.messages(), IsEmpty());
  EXPECT_EQ(container.Resolve<IAds>(), nullptr);
  // ASSERT leaves the test when the list is empty, so the index 0 below is valid.
  ASSERT_EQ(log.Texts(LogType::Assert).size(), 1u);
  EXPECT_THAT(log.Texts(LogType::Assert)[0], HasSubstr("DI: no binding for " + TypeName<IAds>()));
}

struct OtherAds : IAds {
  int Show() override { return -1; }
};

TEST_F(ContainerTest, FirstBindingOfAContractWins) {
  container.Bind<Ads>().As<IAds>();
  container.Bind<OtherAds>().As<IAds>();
  container.Build();
  // Ads returns 1 from its first Show and OtherAds returns -1, so the result tells which binding
  // served the contract.
  EXPECT_NE(container.Resolve<IAds>()->Show(), -1);
  ASSERT_EQ(log.Texts(LogType::Assert).size(), 1u);
  EXPECT_THAT(log.Texts(LogType::Assert)[0],
              HasSubstr("DI: " + TypeName<IAds>() + " is already bound to " + TypeName<Ads>() +
                        "; binding it to " + TypeName<OtherAds>() + " is ignored"));
}

struct Player : Noted {
  void Construct(std::shared_ptr<Journal> j, Optional<IAds> ads, Optional<IAdsDebugInfo> info) {
    journal = std::move(j);
    hasAds = ads.hasValue();
    hasInfo = static_cast<bool>(info);
  }
  bool hasAds = false;
  // Starts as the opposite of what the test expects, as hasAds does, so a Construct that never ran
  // fails the test.
  bool hasInfo = true;
};

TEST_F(ContainerTest, OptionalIsEmptyOrPresent) {
  container.Bind<Ads>().As<IAds>();
  container.Bind<Player>().AsSelf();
  container.Build();
  std::shared_ptr<Player> player = container.Resolve<Player>();
  EXPECT_TRUE(player->hasAds);
  EXPECT_FALSE(player->hasInfo);
  EXPECT_THAT(log.messages(), IsEmpty());
}

// The missing service is reported during Build, Storage.Construct never runs, and a later
// TryResolve still gives null.
TEST_F(ContainerTest, ServiceMissingARequiredOneIsAssertedAndNotCreated) {
  container.Bind<Storage>().AsSelf().NonLazy();
  container.Build();
  EXPECT_THAT(lines(), IsEmpty());
  ASSERT_EQ(log.Texts(LogType::Assert).size(), 1u);
  EXPECT_THAT(log.Texts(LogType::Assert)[0],
              HasSubstr("DI: " + TypeName<Storage>() + " needs " + TypeName<Config>() + ", which is not bound"));
  EXPECT_EQ(container.TryResolve<Storage>(), nullptr);
}

// CycleA names CycleB only inside a shared_ptr parameter, for which a declaration is enough.
struct CycleB;
struct CycleA {
  void Construct(std::shared_ptr<CycleB>) { ADD_FAILURE() << "CycleA constructed"; }
};
struct CycleB {
  void Construct(std::shared_ptr<CycleA>) { ADD_FAILURE() << "CycleB constructed"; }
};

TEST_F(ContainerTest, CycleIsAssertedWithTheTypesInOrderAndNothingBuilt) {
  // Only CycleA is eager, so the walk starts there and the message reads A, B, A. The Construct
  // bodies fail the test if either service is built.
  container.Bind<CycleA>().AsSelf().NonLazy();
  container.Bind<CycleB>().AsSelf();
  container.Build();
  ASSERT_EQ(log.Texts(LogType::Assert).size(), 1u);
  std::string a = TypeName<CycleA>(), b = TypeName<CycleB>();
  EXPECT_THAT(log.Texts(LogType::Assert)[0], HasSubstr("DI: dependency cycle: " + a + " -> " + b + " -> " + a));
}

// Construct succeeds without a note and both hooks throw, so this service shows up in the
// exception log and not in the journal.
struct Failing : Noted {
  void Construct(std::shared_ptr<Journal> j) { journal = std::move(j); }
  void Initialize() { throw std::runtime_error("no network"); }
  void Dispose() { throw std::runtime_error("still no network"); }
};

// Failing sits between two working services, so Audio's lines prove that Initialize went on past
// the throw, and Config's that Dispose did. Dispose is called even on a service whose Initialize
// threw, hence two logged exceptions.
TEST_F(ContainerTest, ThrowingHookIsLoggedAndTheNextRuns) {
  container.Bind<Config>().AsSelf().NonLazy();
  container.Bind<Failing>().AsSelf().NonLazy();
  container.Bind<Audio>().AsSelf().NonLazy();
  container.Build();
  container.DisposeAll();
  EXPECT_THAT(lines(), ElementsAre("Config.Construct", "Audio.Construct", "Config.Initialize",
                                   "Audio.Initialize", "Audio.Dispose", "Config.Dispose"));
  EXPECT_THAT(log.Texts(LogType::Exception), ElementsAre("no network", "still no network"));
}

// Has no default constructor and no method called Construct, so it needs a given source, and Setup
// must be named explicitly to be injected.
struct Named {
  explicit Named(std::string n) : name(std::move(n)) {}
  void Setup(std::shared_ptr<Config> c) { config = std::move(c); }
  std::string name;
  std::shared_ptr<Config> config;
};

TEST_F(ContainerTest, SourcesAndCustomConstruct) {
  Named owned("owned");
  container.Bind<Config>().AsSelf();
  // The raw pointer refers to a local that the test goes on owning. WithConstruct still runs Setup
  // on it, which fills config from the container.
  container.Bind<Named>().AsSelf().FromInstance(&owned).WithConstruct(&Named::Setup);
  container.Bind<Player>().AsSelf().FromFactory([](DiContainer& c) {
    auto player = std::make_shared<Player>();
    // Nothing is bound as IAds here, and Resolve would log an assert where TryResolve only returns
    // null.
    player->hasAds = c.TryResolve<IAds>() != nullptr;
    return player;
  });
  container.Build();
  EXPECT_EQ(container.Resolve<Named>().get(), &owned);
  EXPECT_NE(owned.config, nullptr);
  // A factory's product is taken as made: Player.Construct did not run.
  EXPECT_EQ(container.Resolve<Player>()->journal, nullptr);
  EXPECT_THAT(log.Errors(), IsEmpty());
}

// A failed creation is not remembered: the first Resolve gets null and a logged exception, the
// second calls the factory again and gets the service.
TEST_F(ContainerTest, ThrowingFactoryIsLoggedAndCreationRetried) {
  int calls = 0;
  container.Bind<Ads>().As<IAds>().FromFactory([&](DiContainer&) {
    if (++calls == 1) throw std::runtime_error("device busy");
    return std::make_shared<Ads>();
  });
  container.Build();
  EXPECT_EQ(container.Resolve<IAds>(), nullptr);
  EXPECT_THAT(log.Texts(LogType::Exception), ElementsAre("device busy"));
  EXPECT_NE(container.Resolve<IAds>(), nullptr);
}

// Such a binding compiles; the lack of a constructor is reported at run time by an assert, and
// Resolve returns null.
TEST_F(ContainerTest, ServiceWithoutDefaultConstructorNeedsASource) {
  container.Bind<Named>().AsSelf();
  container.Build();
  EXPECT_EQ(container.Resolve<Named>(), nullptr);
  EXPECT_THAT(log.Texts(LogType::Assert)[0],
              HasSubstr("DI: " + TypeName<Named>() + " has no default constructor"));
}

}  // namespace
}  // namespace engine
