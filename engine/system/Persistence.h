#pragma once

#include <functional>

namespace engine::Persistence {

/// What keeps a lasting record in memory hands it to the files here. Writers run at the end of every frame and at
/// every orderly stop, in the order they were added, and the preferences are written after them; each writer writes
/// only what has changed since it last ran. So the files hold the state of the end of some frame, whole.
void AddWriter(std::function<void()> writer);

/// Runs the writers, then writes the preferences if they changed. A write that throws is logged, and the others go on.
void WriteChanged();

/// The real time spent in WriteChanged in this run, to see what saving costs.
double SecondsSpent();

}  // namespace engine::Persistence
