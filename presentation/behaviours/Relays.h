#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Tells when the renderer on its object comes into view and leaves it.
class OnBecameVisibleEvent : public engine::Component {
public:
    engine::Event<> OnVisible;
    engine::Event<> OnInvisible;

private:
    void BecameVisible() override { OnVisible.Raise(); }
    void BecameInvisible() override { OnInvisible.Raise(); }
};

/// Tells when it is enabled and disabled.
class OnEnabledEventSender : public engine::Component {
public:
    engine::Event<> OnEnabled;
    engine::Event<> OnDisabled;

private:
    void Enabled() override { OnEnabled.Raise(); }
    void Disabled() override { OnDisabled.Raise(); }
};

/// Passes an "on" or an "off" to everything that is wired to it.
class EnableDisableEvent : public engine::Component {
public:
    engine::Event<> OnEnable;
    engine::Event<> OnDisable;

    void Enable() const { OnEnable.Raise(); }
    void Disable() const { OnDisable.Raise(); }
};

/// Tells when it starts.
class StartEvent : public engine::Component {
public:
    engine::Event<> OnStart;

private:
    void Started() override { OnStart.Raise(); }
};

/// Deactivates its object once everything on it has been created.
class DisableAtStart : public engine::Component {
    void Started() override { Object().SetActive(false); }
};

}  // namespace game
