/*
 * Tests ObservableValue through a journal, a list of strings that the load and save functions and
 * the listeners all append to. Comparing the whole list checks at once what was called, in which
 * order and with what value. Adding a listener or callback already calls it, so tests often clear
 * the journal or counter before the step they are about.
 */
#include "foundation/observable/observable_value.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefs.h"
#include "engine/core/world.h"
#include "engine/testing/test_world.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Journal = std::vector<std::string>;

// Journals the value it is told next to the one stored under "Vol" at that moment, which shows
// whether saving came first. A stored value of -1 means that the key is absent.
struct JournalListener : IValueListener<float> {
  JournalListener(Journal& j, std::string n) : journal(j), name(std::move(n)) {}
  void OnValueChanged(ObservableValue<float>& value) override {
    journal.push_back(name + "=" + std::to_string(static_cast<int>(value.Value())) + " stored " +
                      std::to_string(static_cast<int>(engine::Prefs::GetFloat("Vol", -1))));
    // Runs after the entry is written, so a listener made to throw here still leaves its line in
    // the journal.
    if (onChange) onChange();
  }
  Journal& journal;
  std::string name;
  std::function<void()> onChange;
};

class Observable : public ::testing::Test {
 protected:
  // Builds a holder whose load and save functions journal their key before touching the
  // preferences. They capture the fixture, so the holder must not outlive it.
  ObservableValue<float> MakeFloat(std::string_view prefName = "", float init = 0) {
    auto load = [this](const std::string& key) {
      journal.push_back("load " + key);
      return engine::Prefs::GetFloat(key);
    };
    auto save = [this](const std::string& key, float v) {
      journal.push_back("save " + key);
      engine::Prefs::SetFloat(key, v);
    };
    // The holder can't be copied or moved, so both returns build it directly in the caller's
    // variable; returning a named local would not compile.
    if (prefName.empty()) return ObservableValue<float>(load, save);
    return ObservableValue<float>(load, save, prefName, init);
  }

  Journal journal;
  engine::testing::TestWorld world;
};

TEST_F(Observable, ValuesThatCompareEqualChangeNothing) {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float first, second;
    bool changes;
  };
  for (const Case& c : {Case{1, 1, false}, Case{0, -0.f, false}, Case{nan, nan, false}, Case{1, 2, true},
                        Case{nan, 1, true}, Case{1, nan, true}}) {
    ObservableValue<float> holder = MakeFloat("Vol");
    // Earlier rows leave their value under "Vol" and the constructor loads it, so the starting
    // value is set explicitly.
    holder.SetValue(c.first);
    int told = 0;
    holder.AddListenerDelegate([&](float) { ++told; });
    journal.clear();
    // Adding the callback has already called it once, and that call must not count as a change.
    told = 0;
    holder.SetValue(c.second);
    EXPECT_EQ(!journal.empty(), c.changes) << c.first << " -> " << c.second;
    EXPECT_EQ(told, c.changes ? 1 : 0) << c.first << " -> " << c.second;
  }
}

TEST_F(Observable, ConstructionLoadsTheStoredValueElseTakesInitValueSilently) {
  ObservableValue<float> fresh = MakeFloat("Vol", 0.75f);
  EXPECT_FLOAT_EQ(fresh.Value(), 0.75f);
  EXPECT_FALSE(engine::Prefs::HasKey("Vol")) << "nothing is written until a real change";
  engine::Prefs::SetFloat("Vol", 0.25f);
  ObservableValue<float> stored = MakeFloat("Vol", 0.75f);
  EXPECT_FLOAT_EQ(stored, 0.25f);
  // Just one load, from the second holder: the first found no key and so did not call its load
  // function.
  EXPECT_THAT(journal, ElementsAre("load Vol"));
}

TEST_F(Observable, ChangeSavesThenTellsListenersInOrderThenCallbacks) {
  ObservableValue<float> holder = MakeFloat("Vol", 1);
  JournalListener a(journal, "a"), b(journal, "b");
  holder.AddListener(&a);
  holder.AddListener(&b);
  // Already present, so it is neither added nor told again, and the journal below has a single
  // line for it.
  holder.AddListener(&a);
  holder.AddListenerDelegate([&](float v) { journal.push_back("cb " + std::to_string(static_cast<int>(v))); });
  // The initial value 1 was not saved, so the listeners still read -1 from the preferences.
  EXPECT_THAT(journal, ElementsAre("a=1 stored -1", "b=1 stored -1", "cb 1")) << "each is told once when added";
  journal.clear();
  holder.SetValue(3);
  // The stored 3 in the listeners' lines proves that the save was finished before anyone was told.
  EXPECT_THAT(journal, ElementsAre("save Vol", "a=3 stored 3", "b=3 stored 3", "cb 3"));
  journal.clear();
  holder.RemoveListener(&a);
  holder.SetValue(4);
  EXPECT_THAT(journal, ElementsAre("save Vol", "b=4 stored 4", "cb 4"));
}

TEST_F(Observable, CallbackAddedTwiceIsCalledTwiceAndRemovedOnceAtATime) {
  ObservableValue<float> holder = MakeFloat();
  struct Counter {
    int calls = 0;
    void Hear(float) { ++calls; }
  } counter;
  holder.AddListenerDelegate(&counter, &Counter::Hear);
  holder.AddListenerDelegate(&counter, &Counter::Hear);
  // One call from each add; the change to 1 then reaches both bindings and makes it 4.
  EXPECT_EQ(counter.calls, 2);
  holder.SetValue(1);
  EXPECT_EQ(counter.calls, 4);
  holder.RemoveListenerDelegate(&counter, &Counter::Hear);
  holder.SetValue(2);
  // One binding is left after the removal, so the change adds 1 and not 2.
  EXPECT_EQ(counter.calls, 5);
  auto token = holder.AddListenerDelegate([&](float) { counter.calls += 10; });
  holder.RemoveListenerDelegate(token);
  holder.SetValue(3);
  // The immediate call on adding took 5 to 15. With that callback removed again, the change to 3
  // adds 1 through the remaining binding.
  EXPECT_EQ(counter.calls, 16);
}

TEST_F(Observable, InitByPrefTellsEveryoneOnlyWhenAValueWasLoaded) {
  ObservableValue<float> holder = MakeFloat();
  // The holder has no name yet, so this changes the value without saving it.
  holder.SetValue(5);
  JournalListener a(journal, "a");
  holder.AddListener(&a);
  journal.clear();
  EXPECT_FALSE(holder.InitByPref("Vol"));
  // A failed load leaves the earlier value in place, here 5, instead of resetting it.
  EXPECT_FLOAT_EQ(holder, 5.f);
  EXPECT_THAT(journal, IsEmpty());
  engine::Prefs::SetFloat("Vol", 2);
  EXPECT_TRUE(holder.InitByPref("Vol"));
  EXPECT_THAT(journal, ElementsAre("load Vol", "a=2 stored 2"));
}

TEST_F(Observable, WithoutANameNothingIsStored) {
  ObservableValue<float> holder = MakeFloat();
  engine::Prefs::SetFloat("", 9);
  EXPECT_FALSE(holder.Load());
  holder.SetValue(1);
  holder.Save();
  // Load and Save return before reaching their functions when there is no name, so neither leaves
  // a line.
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(""), 9.f);
}

TEST_F(Observable, BoolHoldersStoreIntsAndReadAnyNonZeroAsTrue) {
  ObservableValue<bool> tilt(ObservableValue<bool>::GetBoolPref, ObservableValue<bool>::SetBoolPref,
                             "OptionsUseAccelerometer", false);
  tilt.SetValue(true);
  EXPECT_EQ(engine::Prefs::GetInt("OptionsUseAccelerometer", -1), 1);
  tilt.SetValue(false);
  EXPECT_EQ(engine::Prefs::GetInt("OptionsUseAccelerometer", -1), 0);
  // Written past the holder, which stores just 1 or 0, to show that reading tests for non-zero and
  // not for 1.
  engine::Prefs::SetInt("OptionsUseAccelerometer", 7);
  ObservableValue<bool> reread(ObservableValue<bool>::GetBoolPref, ObservableValue<bool>::SetBoolPref,
                               "OptionsUseAccelerometer", false);
  EXPECT_TRUE(reread);
}

TEST_F(Observable, FailingListenerIsLoggedAndTheOthersAreStillTold) {
  ObservableValue<float> holder = MakeFloat("Vol");
  JournalListener a(journal, "a"), b(journal, "b");
  holder.AddListener(&a);
  holder.AddListener(&b);
  // Set after AddListener, so the call made on adding doesn't throw and the first failure falls in
  // the SetValue below.
  a.onChange = [] { throw std::runtime_error("listener broke"); };
  holder.AddListenerDelegate([&](float) { journal.push_back("cb"); });
  journal.clear();
  holder.SetValue(2);
  EXPECT_THAT(journal, ElementsAre("save Vol", "a=2 stored 2", "b=2 stored 2", "cb"));
  EXPECT_THAT(world.log().Texts(engine::LogType::Exception), ElementsAre("listener broke"));
}

TEST_F(Observable, ListenersMayLeaveDuringAPassAndDestroyedOnesAreSkipped) {
  // Being an engine object as well as a listener, it is registered with a life token that tells
  // the holder when it is destroyed. JournalListener is no engine object, has no token and must be
  // removed by hand before it goes.
  struct ComponentListener : engine::Behaviour, IValueListener<float> {
    int* told = nullptr;
    void OnValueChanged(ObservableValue<float>&) override { ++*told; }
  };
  int componentTold = 0;
  ObservableValue<float> holder = MakeFloat();
  JournalListener a(journal, "a"), b(journal, "b");
  holder.AddListener(&a);
  holder.AddListener(&b);
  // The pass works on a copy of the list that still contains b, but checks the current list before
  // each call, so b is skipped in the same pass.
  a.onChange = [&] { holder.RemoveListener(&b); };
  auto* component = world.CreateWith<ComponentListener>("Listener");
  component->told = &componentTold;
  holder.AddListener(component);
  engine::DestroyImmediate(&component->gameObject());
  world.Step();
  journal.clear();
  componentTold = 0;
  // Listeners whose objects are gone are pruned before anyone is told, so the destroyed component
  // is not called.
  holder.SetValue(1);
  EXPECT_THAT(journal, ElementsAre("a=1 stored -1"));
  EXPECT_EQ(componentTold, 0);
}

}  // namespace
