#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "tests/support/TestEngine.h"

namespace engine {

using Journal = std::vector<std::string>;

/// Notes the hooks of its life as "object.Hook", and runs what a test has hung on them.
class Probe : public Component {
public:
    Journal* journal = nullptr;
    std::map<std::string, std::function<void()>> on;

    void Note(const std::string& hook) {
        journal->push_back(Object().Name() + "." + hook);
        if (on.contains(hook)) on.at(hook)();
    }

private:
    void Created() override { Note("Created"); }
    void Enabled() override { Note("Enabled"); }
    void Started() override { Note("Started"); }
    void Disabled() override { Note("Disabled"); }
    void Destroyed() override { Note("Destroyed"); }
    void TriggerEntered(Collider&) override { Note("Entered"); }
    void TriggerStayed(Collider&) override { Note("Stayed"); }
    void TriggerExited(Collider&) override { Note("Exited"); }
    void BecameVisible() override { Note("Visible"); }
    void BecameInvisible() override { Note("Invisible"); }
    void LandFlights() override { Note("Land"); }
    void FocusChanged(bool hasFocus) override { Note(hasFocus ? "Focus" : "Blur"); }
};

/// Also notes the hooks that come every frame.
class BusyProbe : public Probe {
    void PhysicsStep() override { Note("PhysicsStep"); }
    void Frame() override { Note("Frame"); }
    void AfterFrame() override { Note("AfterFrame"); }
};

class ProbeTest : public test::EngineTest {
protected:
    // The probes write to the journal until the engine has ended.
    ~ProbeTest() override { run.reset(); }

    template <class T = Probe>
    T& Watch(SceneObject& object) {
        return object.Add<T>([this](T& probe) { probe.journal = &journal; });
    }
    template <class T = Probe>
    T& AddProbe(SceneObject& parent, const std::string& name) {
        return Watch<T>(parent.AddChild(name));
    }
    Journal Take() { return std::exchange(journal, {}); }

    Journal journal;
};

}  // namespace engine
