#pragma once

#include "engine/ui/InputField.h"

namespace game {

/// Collects the application's log in the input field on its object, whether or not that is shown.
class DebugLogs : public engine::Component {
public:
    static constexpr const char* RED = "<color=#FF0000>{0}</color>";
    static constexpr const char* YELLOW = "<color=#FFFF00>{0}</color>";

    void Init();

private:
    void Append(const engine::LogLine& line);

    engine::Ref<engine::ui::InputField> fied;
    int logCounter = 1;
};

/// Starts a console that is hidden, and so is not created itself.
class DebugLogInitializer : public engine::Component {
public:
    // Designer data
    engine::Ref<DebugLogs> debugger;

private:
    void Created() override { debugger->Init(); }
};

/// Shows the rate of the latest frame.
class FPSCounter : public engine::Component {
public:
    // Designer data
    engine::Ref<engine::ui::Text> _fpsText;

private:
    void Frame() override;
};

}  // namespace game
