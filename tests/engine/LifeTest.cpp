/*
 * Pins down the order in which a run calls its components, from going live through frames, scene
 * loads and focus changes to the end of the run. Probes write entries such as "a.Started" to a
 * shared journal, and Take hands over what has gathered and empties it, so a bare Take discards
 * the set-up before the part under test. A handler in a probe's "on" map runs inside the hook it
 * is filed under, right after the entry is written, which lets a test act in the middle of a
 * phase.
 */
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/Template.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "engine/system/Random.h"
#include "engine/tween/Tween.h"
#include "tests/engine/Probe.h"

namespace engine {
namespace {

using testing::Contains;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using LifeTest = ProbeTest;

// Resumes once among the frame's updates and once after drawing, then destroys its object, so that
// Disabled and Destroyed close the same frame's journal.
Routine NoteEachPhase(Probe* probe) {
    co_await Component::NextFrame();
    probe->Note("Routine");
    co_await Component::EndOfFrame();
    probe->Note("EndOfFrame");
    probe->Object().Destroy();
}

TEST_F(LifeTest, AFrameRunsItsPhasesInOrder) {
    Spawn().Add<Camera>();
    auto& probe = AddProbe<BusyProbe>(Spawn(), "a");
    probe.Object().Add<SpriteRenderer>();
    // The sprite has to lie ahead of the camera, or Visible would not be raised.
    probe.Object().SetPosition(FORWARD * 10.f);
    probe.Run(NoteEachPhase(&probe));
    tween::Progress(probe, 1, [&](float) { probe.Note("Tween"); });
    Take();

    // 0.045 seconds has room for two physics steps but not for a third.
    run->Tick(0.045, [&] { probe.Note("Draw"); });
    EXPECT_THAT(Take(),
                ElementsAre("a.Started", "a.PhysicsStep", "a.PhysicsStep", "a.Frame", "a.Routine", "a.Tween",
                            "a.AfterFrame", "a.Visible", "a.Draw", "a.EndOfFrame", "a.Disabled", "a.Destroyed"));
}

TEST_F(LifeTest, ATreeGoesLiveWholeWithParentsFirstAndStartsAfterAllAreCreated) {
    Spawn([&](SceneObject& root) {
        AddProbe(AddProbe(root, "parent").Object(), "child");
        AddProbe(root, "off").SetEnabled(false);
        AddProbe(root, "dormant").Object().SetActive(false);
        // Nothing is called while the tree is still being built; the calls come once this callback
        // has returned.
        EXPECT_THAT(journal, IsEmpty());
    });
    // A component that is off is still created, only not enabled, while one on an inactive object
    // gets neither call.
    EXPECT_THAT(Take(),
                ElementsAre("parent.Created", "parent.Enabled", "child.Created", "child.Enabled", "off.Created"));
    Frames(2);
    EXPECT_THAT(Take(), ElementsAre("parent.Started", "child.Started"));
}

TEST_F(LifeTest, AnObjectSwitchedOffWhileGoingLiveGetsTheRestWhenSwitchedOn) {
    Ref<SceneObject> parent;
    Spawn([&](SceneObject& root) {
        Probe& probe = AddProbe(root, "parent");
        parent = probe.Object();
        // The parent switches its own object off from inside Created, so its Enabled and
        // everything of the child's has to wait.
        probe.on["Created"] = [&] { parent->SetActive(false); };
        AddProbe(*parent, "child");
    });
    Frames();
    EXPECT_THAT(Take(), ElementsAre("parent.Created"));
    parent->SetActive(true);
    // The calls held back come within SetActive itself, with no frame in between.
    EXPECT_THAT(Take(), ElementsAre("parent.Enabled", "child.Created", "child.Enabled"));
}

TEST_F(LifeTest, MovingBelowAnInactiveParentDisablesAndKeepsTheWorldPose) {
    SceneObject& hidden =
        Spawn().SetPosition({5, 0, 0}).SetRotation(Euler(0, 90, 0)).SetLocalScale(Vec3(2)).SetActive(false);
    auto& probe = AddProbe<BusyProbe>(Spawn(), "a");
    probe.Object().SetPosition({1, 2, 3});
    Frames();
    Take();

    probe.Object().SetParent(&hidden);
    Frames(3);
    // Three frames add no Frame entry from the BusyProbe, since its new parent is inactive.
    EXPECT_THAT(Take(), ElementsAre("a.Disabled"));
    EXPECT_LT(glm::distance(probe.Object().Position(), Vec3(1, 2, 3)), 1e-4);
    // The parent is turned and doubled in size, yet its own step of one along x moves the child by
    // exactly one.
    hidden.SetPosition({6, 0, 0});
    EXPECT_LT(glm::distance(probe.Object().Position(), Vec3(2, 2, 3)), 1e-4);
}

TEST_F(LifeTest, EachObjectKnowsItsPlaceAsSiblingsComeMoveAndGo) {
    SceneObject& root = Spawn();
    SceneObject& elsewhere = Spawn();
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) root.AddChild(name);
    // Besides joining the names, this checks that each child's own index agrees with its place in
    // the parent.
    const auto order = [&] {
        std::string names;
        for (std::size_t i = 0; i < root.ChildCount(); ++i) {
            EXPECT_EQ(root.Child(i).SiblingIndex(), i) << root.Child(i).Name();
            names += root.Child(i).Name();
        }
        return names;
    };

    root.Child(0).Destroy();
    Frames();
    EXPECT_EQ(order(), "bcdef");
    // Without e the row is bcdf, moving b to place 3 makes it cdfb, and g joins at the end.
    root.FindBelow("e")->SetParent(&elsewhere);
    root.FindBelow("b")->SetSiblingIndex(3);
    root.AddChild("g");
    EXPECT_EQ(order(), "cdfbg");
    // Each of these is found where it was last seen, after others before it have gone or come.
    root.FindBelow("f")->SetSiblingIndex(0);
    root.FindBelow("c")->SetParent(&elsewhere);
    // An index past the end means the last place: fdbg becomes fbgd, then e comes back behind d
    // and b goes, which leaves fgde.
    root.FindBelow("d")->SetSiblingIndex(100);
    elsewhere.FindBelow("e")->SetParent(&root);
    root.FindBelow("b")->Destroy();
    Frames();
    EXPECT_EQ(order(), "fgde");
    EXPECT_EQ(elsewhere.ChildCount(), 1);
    EXPECT_EQ(elsewhere.Child(0).SiblingIndex(), 0);
}

TEST_F(LifeTest, ReferencesEmptyAtTheEndOfTheFrameAndUsingOneIsLoggedWithoutStoppingTheFrame) {
    SceneObject& root = Spawn();
    const Ref<Probe> doomed = AddProbe(root, "doomed");
    AddProbe<BusyProbe>(root, "careless").on["Frame"] = [&] { doomed->Note("Used"); };
    AddProbe<BusyProbe>(root, "next");
    doomed->Object().Destroy();
    // Destroy only marks the object until the frame ends, so the reference still holds here.
    EXPECT_TRUE(doomed);
    Frames();
    EXPECT_FALSE(doomed);

    // The newcomer may well get the same memory.
    AddProbe(root, "newcomer");
    Take();
    Frames();
    // The probe after the careless one still gets its Frame, so the error ended one call and not
    // the whole frame.
    EXPECT_THAT(Take(), testing::Contains("next.Frame"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("empty reference to a Probe in Frame of BusyProbe on 'careless'")));
    root.Destroy();
}

TEST_F(LifeTest, ScenesLoadInTheOrderAskedOnLaterFrames) {
    Scenes::Define(
        {{"zero", [&](SceneObject& scene) { Watch(scene); }}, {"one", [&](SceneObject& scene) { Watch(scene); }}});
    // Numbers follow the order of definition, so 1 is "one" and 0 is "zero".
    const SceneLoad first = Scenes::Load(1);
    const SceneLoad missing = Scenes::Load(7);
    Scenes::Load(0);
    EXPECT_FALSE(first.IsDone());
    Frames(3);
    // A load of a scene that does not exist also counts as done; it is logged and does not hold up
    // the next in line.
    EXPECT_TRUE(first.IsDone() && missing.IsDone());
    EXPECT_THAT(Take(), ElementsAre("one.Created", "one.Enabled", "one.Started", "zero.Created", "zero.Enabled",
                                    "zero.Started"));
    EXPECT_THAT(TakeErrors(), ElementsAre("There is no scene number 7"));
}

TEST_F(LifeTest, LosingFocusLandsFlightsFirstThenFlushesPreferencesAndStopsFrames) {
    SceneObject& root = Spawn();
    AddProbe<BusyProbe>(root, "saver").on["Blur"] = [] { Preferences::SetInt("key", 4); };
    AddProbe(root, "mover");
    Frames();
    Take();

    // Gaining focus that is already held, or losing it twice, raises nothing, so a single Land and
    // Blur are expected below.
    run->SetFocus(true);
    run->SetFocus(false);
    run->SetFocus(false);
    const double gameTime = Time::Now();
    const WallTime left = Time::UtcNow();
    // A minute without focus leaves game time where it was and calls no Frame, while the wall
    // clock moves on by the full 60 seconds.
    run->Tick(60);
    EXPECT_THAT(Take(), ElementsAre("saver.Land", "mover.Land", "saver.Blur", "mover.Blur"));
    // The value was set during Blur, so the file can hold it only because preferences are written
    // after the Blur hooks.
    EXPECT_EQ(files::Read(dataFolder.Path() / Preferences::FILE_NAME), R"({"key":4})");
    EXPECT_EQ(Time::Now(), gameTime);
    EXPECT_NEAR((Time::UtcNow() - left).count(), 60, 0.001);
}

TEST_F(LifeTest, APausedGameResumesToQuitAndAllAreDisabledBeforeAnyIsDestroyed) {
    SceneObject& root = Spawn();
    const Ref<Probe> first = AddProbe(root, "a");
    // This runs after a has had its own Destroyed, and the reference must still lead to it.
    AddProbe(root, "b").on["Destroyed"] = [&] { first->Note("StillThere"); };
    run->SetFocus(false);
    Take();
    // Ending a run that is out of focus gives the focus back first and then takes it away again,
    // before anything is disabled.
    run.reset();
    EXPECT_THAT(Take(), ElementsAre("a.Focus", "b.Focus", "a.Land", "b.Land", "a.Blur", "b.Blur", "a.Disabled",
                                    "b.Disabled", "a.Destroyed", "b.Destroyed", "a.StillThere"));
}

TEST_F(LifeTest, ANewEngineStartsWithFreshStaticsAndReplaysItsSeed) {
    static RunLocal<int> counter{[] { return 5; }};
    static Singleton<Probe> instance;
    const float roll = Random->Value();
    ++*counter;
    EXPECT_TRUE(instance.Claim(AddProbe(Spawn(), "first")));
    const Ref<Probe> second = AddProbe(Spawn(), "second");
    // A second claim is refused, and the object that made it is gone after the next frame.
    EXPECT_FALSE(instance.Claim(*second));
    Frames();
    EXPECT_FALSE(second);

    // The two statics outlive the engine but not their contents: the counter, raised to 6, is made
    // anew as 5, and the singleton is empty.
    Restart();
    EXPECT_EQ(*counter, 5);
    EXPECT_FALSE(instance);
    EXPECT_EQ(Random->Value(), roll);
}

TEST_F(LifeTest, ALongFrameCountsForATenthOfASecondButShowsItsRealLength) {
    AddProbe(Spawn(), "watcher");
    Frames();
    Take();
    Time::SetScale(0.5f);
    run->Tick(3);
    // The three seconds are cut to 0.1, and the scale of 0.5 halves that to 0.05.
    EXPECT_FLOAT_EQ(Time::Delta(), 0.05f);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 0.1f);
    EXPECT_FLOAT_EQ(Time::RealDelta(), 3);
    // Three seconds raise no Land or Blur, so they count as a long frame and not as time away.
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(LifeTest, AFrameHeldForLongIsTimeAwayAsIfFocusWentAtTheFrameBeforeAndCameBackNow) {
    SceneObject& root = Spawn();
    std::vector<double> wallAtFocus;
    BusyProbe& probe = AddProbe<BusyProbe>(root, "held");
    for (const char* hook : {"Blur", "Focus"}) {
        // Notes what the wall clock says inside each hook, as Blur must see the time of the last
        // frame and Focus the time 30 seconds later.
        probe.on[hook] = [&] { wallAtFocus.push_back(Time::UtcNow().time_since_epoch().count()); };
    }
    probe.on["Land"] = [] { Preferences::SetInt("key", 5); };
    Frames();
    Take();
    const double gameTime = Time::Now();
    const double left = Time::UtcNow().time_since_epoch().count();

    run->Tick(30);
    // The handlers refer to locals of this test, which the run outlives, so they are removed
    // before Blur or Focus can come again.
    probe.on.clear();
    // Then the frame goes on as a long one does.
    const Journal hooks = Take();
    ASSERT_GE(hooks.size(), 4u);
    EXPECT_THAT(Journal(hooks.begin(), hooks.begin() + 4),
                ElementsAre("held.Land", "held.Blur", "held.Focus", "held.PhysicsStep"));
    EXPECT_THAT(hooks, Contains("held.Frame"));
    EXPECT_THAT(wallAtFocus, ElementsAre(DoubleNear(left, 1e-6), DoubleNear(left + 30, 1e-6)));
    EXPECT_EQ(files::Read(dataFolder.Path() / Preferences::FILE_NAME), R"({"key":5})");
    // However long the absence, game time gains no more than one longest frame.
    EXPECT_NEAR(Time::Now() - gameTime, Time::LONGEST_FRAME, 1e-6);
    EXPECT_TRUE(run->HasFocus());
}

TEST_F(LifeTest, ListenersRunInOrderOverASnapshotAndGoWithTheirOwners) {
    Event<const std::string&> event;
    Probe& a = AddProbe(Spawn(), "a");
    Probe& b = AddProbe(Spawn(), "b");
    Frames();
    event.Add(&a, &Probe::Note);
    event.Add([] { throw std::runtime_error("broken listener"); });
    event.Add(&b, &Probe::Note);
    event.Add(&a, &Probe::Note);
    // b is removed while "1" is being raised, but that round already has its list of listeners, so
    // b.1 still comes.
    a.on["1"] = [&] { event.Remove(&b, &Probe::Note); };
    Take();

    event.Raise("1");
    // This takes away one of a's two entries, which is why "2" reaches a once. The broken listener
    // throws in both rounds, hence two errors.
    event.Remove(&a, &Probe::Note);
    event.Raise("2");
    EXPECT_THAT(Take(), ElementsAre("a.1", "b.1", "a.1", "a.2"));
    EXPECT_EQ(TakeErrors().size(), 2);

    a.Object().Destroy();
    Frames();
    // The entry a still had went with its object, which leaves the lambda that has no owner.
    EXPECT_EQ(event.ListenerCount(), 1);
}

}  // namespace
}  // namespace engine
