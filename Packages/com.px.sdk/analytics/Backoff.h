#pragma once

#include <algorithm>
#include <functional>

namespace px {

/// How long a client leaves a failing service alone: twice as long after each failure in a row, up to a few minutes,
/// and never less than the service asked for. So a client never sends faster because its service is failing.
class Backoff {
public:
    static constexpr float FIRST_WAIT = 2, LONGEST_WAIT = 300;

    bool IsWaiting() const { return _isWaiting; }

    void Succeeded() { _failures = 0; }
    /// Starts a wait of real seconds, and returns its length; `over` is called on the main thread when it is over.
    float Failed(float retryAfter, std::function<void()> over);

private:
    int _failures = 0;
    bool _isWaiting = false;
};

}  // namespace px
