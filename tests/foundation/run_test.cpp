/*
 * Checks, on a headless run, how long singletons, scene services and provided objects live, and
 * when delayed actions are called. Traces go into a Diary, either through an action from Note or
 * through Run::Find inside a constructor or destructor, and the tests compare the order of the
 * lines. Wait and Frames move the time, so a test decides what is due.
 */
#include <gmock/gmock.h>

#include "foundation/run_flags.hpp"
#include "foundation/scene_roots.hpp"
#include "support/headless_run.hpp"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Diary {
    std::vector<std::string> lines;

    // The action holds the diary by address and the line by copy, so the diary must still exist
    // whenever the action is called.
    Action Note(std::string line) {
        return [this, line = std::move(line)] { lines.push_back(line); };
    }
};

// Both ends look the diary up in the run, so it must be provided before the first Ins and still be
// found while the run ends its singletons.
struct Inner : Singleton<Inner> {
    Inner() { Run::Find<Diary>()->lines.emplace_back("inner made"); }
    ~Inner() { Run::Find<Diary>()->lines.emplace_back("inner gone"); }
};

// The member calls Inner::Ins during Outer's construction, so Inner is finished first. Ending the
// newest first then removes Outer before Inner, and the reference stays valid throughout.
struct Outer : Singleton<Outer> {
    Inner& inner = Inner::Ins();
    ~Outer() { Run::Find<Diary>()->lines.emplace_back("outer gone"); }
};

// The flag switches the self-call on and off, so one type can first fail and then succeed.
struct Selfish : Singleton<Selfish> {
    Selfish() {
        if (Tmp::Ins().IsTutorial) Ins();
    }
};

TEST(Singleton, IsMadeOnceAndEndsWithTheRunNewestFirst) {
    Diary diary;
    HeadlessRun game;
    Run::Provide<Diary>(diary);
    EXPECT_EQ(&Outer::Ins().inner, &Inner::Ins());
    Tmp::Ins().IsTutorial = true;

    game.Quit();
    EXPECT_THAT(diary.lines, ElementsAre("inner made", "outer gone", "inner gone"));
    EXPECT_THROW(Tmp::Ins(), std::logic_error);

    // A new launch begins with fresh singletons and without the objects provided to the last one.
    game.Launch();
    EXPECT_FALSE(Tmp::Ins().IsTutorial);
    EXPECT_EQ(Run::Find<Diary>(), nullptr);
}

TEST(Singleton, ReachingItsOwnInsIsAnErrorThatCanBeRecoveredFrom) {
    const HeadlessRun game;
    Tmp::Ins().IsTutorial = true;
    // The failed attempt must leave no half-made entry behind, or the second call would fail as
    // well.
    EXPECT_THROW(Selfish::Ins(), std::logic_error);
    Tmp::Ins().IsTutorial = false;
    EXPECT_NO_THROW(Selfish::Ins());
}

TEST(Run, IsOneAtATimeAndMakesFoldersOfTheAddresses) {
    HeadlessRun game;
    // The qualifier is needed because testing::Test has a member function Run that hides the class
    // here. Before :: functions are ignored, so Run::Current works without it.
    EXPECT_THROW(qm::Run{game.GetEngine()}, std::logic_error);
    game.Quit();
    // A closing slash is added where it is absent; the second address has one and stays as it is.
    game.Launch({"http://main.example/api", "http://spare.example/"});
    EXPECT_EQ(Run::Current().Servers().main, "http://main.example/api/");
    EXPECT_EQ(Run::Current().Servers().fallback, "http://spare.example/");
}

TEST(Ic, ActionsWaitAndRepeatUntilStopped) {
    HeadlessRun game;
    Diary diary;
    Ic::Ins().Do(diary.Note("soon"));
    // Due at 1 s and 2 s: not yet at 0.9 s, twice by 2.1 s, and not again after the stop. Stopping
    // the cleared handle once more must do no harm.
    RoutineHandle loop = Ic::Ins().Do(diary.Note("loop"), 1, true);
    Ic::Stop(Ic::Ins().Do(diary.Note("stopped"), 0.5f));
    EXPECT_THAT(diary.lines, IsEmpty());

    game.Wait(0.9);
    EXPECT_THAT(diary.lines, ElementsAre("soon"));
    game.Wait(1.2);
    Ic::StopAndClear(loop);
    Ic::Stop(loop);
    game.Wait(3);
    EXPECT_THAT(diary.lines, ElementsAre("soon", "loop", "loop"));
}

TEST(Ic, AConditionIsAskedAtOnceAndUntilItFails) {
    HeadlessRun game;
    int calls = 0;
    // The first condition fails on its immediate call, so no routine is left running. The second
    // is asked at once (2), after 1 s (3) and after 2 s (4), where 4 < 4 ends it.
    EXPECT_FALSE(Ic::Ins().Do([&] { return ++calls < 1; }, 1).IsRunning());
    Ic::Ins().Do([&] { return ++calls < 4; }, 1);
    EXPECT_EQ(calls, 2);
    game.Wait(5);
    EXPECT_EQ(calls, 4);
}

TEST(Ic, EndsWithItsScene) {
    HeadlessRun game;
    Diary diary;
    Ic::Ins().Do(diary.Note("old"), 1);
    // The pending action goes with the node that holds Ic, and an Ic on a new node then takes
    // over.
    game.GetWorld().Find("Services").Destroy();
    game.Frames();
    EXPECT_THROW(Ic::Ins(), SceneError);

    game.GetWorld().Create("Next").Add<Ic>();
    Ic::Ins().Do(diary.Note("new"), 1);
    game.Wait(2);
    EXPECT_THAT(diary.lines, ElementsAre("new"));
}

TEST(Ev, PassesEachNoticeOnOnceAfterInit) {
    HeadlessRun game;
    Diary diary;
    game.Notify(Notice::Pause);
    game.Notify(Notice::Resume);
    Ev::Ins().Init(diary.Note("pause"), diary.Note("resume"), diary.Note("quit"));
    // The leading Resume has no pause before it, and the second Pause and second Quit repeat a
    // known state, so three of the six notices pass.
    for (const Notice notice :
         {Notice::Resume, Notice::Pause, Notice::Pause, Notice::Resume, Notice::Quit, Notice::Quit}) {
        game.Notify(notice);
    }
    EXPECT_THAT(diary.lines, ElementsAre("pause", "resume", "quit"));
}

TEST(Tf, NeedsEveryRootButNotTheWeathersChildren) {
    HeadlessRun game;
    World& world = game.GetWorld();
    for (const char* name : {"Canvas", "Canvas2", "Main Camera", "Obj"}) world.Create(name);
    // Wheatear is the root still absent here. Its children are optional: Snow is found although
    // inactive, and Rain gives an empty handle.
    EXPECT_THROW(Tf::Ins().Init(), SceneError);

    const Node snow = world.Create("Snow", world.Create("Wheatear"));
    snow.SetActive(false);
    Tf::Ins().Init();
    EXPECT_EQ(Tf::Ins().WtSnow(), snow);
    EXPECT_FALSE(Tf::Ins().WtRain());
}

}  // namespace
}  // namespace qm
