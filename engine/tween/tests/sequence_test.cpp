/*
 * Builds sequences out of small linear tweens, callbacks and intervals, steps the world and
 * compares both the values and a journal of callback names. The values show where the timeline
 * stands; the journal shows the order in which children, callbacks and the sequence itself report.
 * The cases cover placing items, looping, killing, completing, the death of a target and refused
 * calls.
 */
#include "engine/tween/sequence.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/testing/test_world.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Exact in binary, so times such as 1.25 s are reached without rounding error.
constexpr float kStep = 0.25f;

class Sequencing : public ::testing::Test {
 protected:
  // A linear tween of `value` to `end`, journaling its start and completion.
  Tween Move(float& value, float end, const std::string& label, float duration = 1) {
    // The accessors hold a reference to the caller's float, so that float has to outlive the
    // tween's last step.
    return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear)
        .OnStart([this, label] { calls.push_back(label + ".start"); })
        .OnComplete([this, label] { calls.push_back(label + ".complete"); })
        .OnKill([this, label] { calls.push_back(label + ".kill"); });
  }
  std::function<void()> Mark(const std::string& label) {
    return [this, label] { calls.push_back(label); };
  }

  float x = 0, y = 0;
  std::vector<std::string> calls;
  // Declared last and so destroyed first: tweens still alive at the end of a test go before the
  // floats and the journal they refer to.
  TestWorld world{{.install = InstallTweens}};
};

TEST_F(Sequencing, AppendedTweensPlayInTurnAndReadTheirStartWhenReached) {
  Sequence s = Tweens::CreateSequence();
  s.Append(Move(x, 10, "first")).AppendCallback(Mark("between")).Append(Move(x, 20, "second"));
  s.OnComplete(Mark("sequence.complete"));
  // At 1.5 s the second child is half way from 10 to 20, which is 15. Had it read its start when
  // it was made, it would be half way from 0 to 20, at 10.
  world.StepFrames(6, kStep);
  EXPECT_FLOAT_EQ(x, 15) << "the second starts from where the first ended";
  world.StepFrames(2, kStep);
  EXPECT_EQ(x, 20);
  EXPECT_FALSE(s.isActive());
  // The children are killed along with the sequence after it completes, so their kill entries come
  // last instead of following their own completions.
  EXPECT_THAT(calls, ElementsAre("first.start", "first.complete", "between", "second.start", "second.complete",
                                 "sequence.complete", "first.kill", "second.kill"));
}

TEST_F(Sequencing, JoinInsertAndIntervalsPlaceItemsOnTheTimeline) {
  Sequence s = Tweens::CreateSequence();
  // The interval fills 0 to 0.5 s, x runs from 0.5 to 1.5 s, and Join starts y together with x, so
  // y ends at 1 s. Insert takes an absolute time and leaves the append position alone; its zero
  // duration makes y jump to -1 in one step.
  s.AppendInterval(0.5f).Append(Move(x, 10, "x")).Join(Move(y, 4, "y", 0.5f)).Insert(0.25f, Tween(Move(y, -1, "early", 0)));
  world.Step(kStep);
  EXPECT_EQ(y, -1) << "inserted at 0.25 s";
  EXPECT_EQ(x, 0);
  world.StepFrames(3, kStep);  // 1 s: x and y run together since 0.5 s
  EXPECT_FLOAT_EQ(x, 5);
  EXPECT_EQ(y, 4);
  // The end is at 1.5 s, the interval plus the longer of the two joined tweens.
  world.StepFrames(2, kStep);
  EXPECT_EQ(x, 10);
  EXPECT_FALSE(s.isActive());
}

TEST_F(Sequencing, RestartLoopsReplayChildrenFromTheirStartsAndCallbacksEachLoop) {
  Sequence s = Tweens::CreateSequence();
  s.AppendCallback(Mark("begin")).Append(Move(x, 10, "x")).AppendCallback(Mark("end"));
  s.SetLoops(2).OnStepComplete(Mark("loop"));
  // Callbacks take no time, so one loop lasts 1 s, and 1.25 s is a quarter into the second loop.
  world.StepFrames(5, kStep);
  EXPECT_FLOAT_EQ(x, 2.5f) << "back to the child's start for the second loop";
  world.StepFrames(3, kStep);
  EXPECT_EQ(x, 10);
  // The child's kill appears once, after the second loop, because a child stays alive between
  // loops to be replayed.
  EXPECT_THAT(calls, ElementsAre("begin", "x.start", "x.complete", "end", "loop", "begin", "end", "loop", "x.kill"))
      << "children start and complete once; callbacks fire every loop";
}

TEST_F(Sequencing, YoyoLoopsPlayTheTimelineBackwards) {
  Sequence s = Tweens::CreateSequence();
  s.Append(Move(x, 10, "x")).Append(Move(y, 10, "y"));
  s.SetLoops(2, LoopType::Yoyo);
  // The timeline is 2 s long, so at 2.5 s the way back has reached position 1.5 s: y is half way
  // and x, which ends at 1 s, is still at its end.
  world.StepFrames(10, kStep);  // 2.5 s: half way back through y
  EXPECT_FLOAT_EQ(y, 5);
  EXPECT_EQ(x, 10);
  // 3.75 s is position 0.25 s on the way back, so y is back at its start and x is at a quarter.
  world.StepFrames(5, kStep);
  EXPECT_FLOAT_EQ(x, 2.5f);
  EXPECT_EQ(y, 0);
  // The two loops end at 4 s; this goes to 4.25 s.
  world.StepFrames(2, kStep);
  EXPECT_EQ(x, 0);
  EXPECT_FALSE(s.isActive());
}

TEST_F(Sequencing, KillEndsTheChildrenWhereTheyAreAndCompleteRunsEverythingToTheEnd) {
  Sequence killed = Tweens::CreateSequence();
  killed.Append(Move(x, 10, "a"));
  world.Step(kStep);
  killed.Kill();
  EXPECT_FLOAT_EQ(x, 2.5f);
  EXPECT_THAT(calls, ElementsAre("a.start", "a.kill"));
  // The second half starts with an empty journal, so its entries do not mix with those of the
  // killed sequence.
  calls.clear();

  Sequence completed = Tweens::CreateSequence();
  completed.Append(Move(y, 10, "b")).AppendCallback(Mark("cb")).Append(Move(y, 20, "c"));
  // No step has run yet: the whole timeline plays inside this call, in order, with the callback
  // between the two children.
  completed.Complete();
  EXPECT_EQ(y, 20);
  EXPECT_THAT(calls, ElementsAre("b.start", "b.complete", "cb", "c.start", "c.complete", "b.kill", "c.kill"));
}

TEST_F(Sequencing, ASequenceDiesWithItsTargetAndTakesItsChildren) {
  GameObject* owner = world.CreateObject("Owner");
  Sequence s = Tweens::CreateSequence();
  Tween child = Move(x, 10, "x");
  // The target is set on the sequence alone, so the child can die only through its parent.
  s.Append(child).SetTarget(owner);
  world.Step(kStep);
  DestroyImmediate(owner);
  // Drops the start entry of the first step; what remains to be seen is whether the death adds an
  // entry, and it adds none, not even the child's kill.
  calls.clear();
  world.StepFrames(2, kStep);
  EXPECT_FLOAT_EQ(x, 2.5f);
  EXPECT_FALSE(s.isActive());
  EXPECT_FALSE(child.isActive());
  EXPECT_THAT(calls, IsEmpty());
}

TEST_F(Sequencing, MisuseIsAssertedAndChangesNothing) {
  float z = 0;
  Tween running = Move(x, 10, "running");
  // Gives the tween a step of its own, so that it counts as started when it is offered to a
  // sequence.
  world.Step(kStep);
  Sequence started = Tweens::CreateSequence();
  started.Append(Move(z, 1, "z"));
  world.Step(kStep);
  Sequence fresh = Tweens::CreateSequence();
  Tween child = Move(y, 5, "child");
  fresh.Append(running);            // already running on its own
  started.Append(Move(z, 2, "z"));  // the sequence has started
  // The first Append is accepted; the second is refused because the child now sits in a sequence.
  fresh.Append(child).Append(child);
  fresh.Append(fresh);
  Tweens::To([] { return 0.f; }, [](float) {}, 1.f, -1);
  // One message for each refused call, in call order: the running tween, the sequence already
  // started, the child added twice, the sequence added to itself and the negative duration.
  EXPECT_THAT(world.log().Texts(LogType::Assert),
              ElementsAre(HasSubstr("has started or sits in a sequence"), HasSubstr("only a live sequence"),
                          HasSubstr("has started or sits in a sequence"), HasSubstr("has started or sits in a sequence"),
                          HasSubstr("the duration must be")));
  EXPECT_TRUE(running.isActive());
  // One second, the length of the single child that was accepted.
  world.StepFrames(4, kStep);
  EXPECT_EQ(y, 5) << "the child runs once, inside its sequence";
}

}  // namespace
}  // namespace engine::testing
