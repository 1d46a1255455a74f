#pragma once

namespace engine {

/// Connects the running engine's haptics to the first device that can vibrate, if there is one.
class Rumble {
public:
    Rumble();
    ~Rumble();
    Rumble(const Rumble&) = delete;
    Rumble& operator=(const Rumble&) = delete;

private:
    bool _hasSubsystem;
};

}  // namespace engine
