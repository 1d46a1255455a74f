#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

/// A handle of one animation. The animation plays from the moment it is made, whether or not its target is active
/// and whether or not a handle is kept, and dies with its target. Every operation is harmless on an empty handle.
class Tween {
public:
    static constexpr int ENDLESS = -1;
    struct State;

    Tween() = default;
    explicit Tween(std::shared_ptr<State> state) : _state(std::move(state)) {}

    /// Whether it was ever started.
    explicit operator bool() const { return bool(_state); }
    bool IsPlaying() const;

    const Tween& SetEase(Ease ease) const;
    const Tween& SetDelay(float seconds) const;
    const Tween& SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Goes on while the game's time stands still.
    const Tween& SetUnscaled(bool unscaled = true) const;
    /// Takes a member function of the owner or any callable, as Event::Add does.
    template <class Owner, class Handler>
    const Tween& OnComplete(Owner* owner, Handler handler) const {
        if (_state) Completion().Add(owner, std::move(handler));
        return *this;
    }

    void Pause() const;
    void Play() const;
    /// Back to the start value, paused, however far it has run. Does nothing once it has finished or been killed.
    void Rewind() const;
    /// Ends it where it stands, without completing.
    void Kill() const;
    /// Ends it at its end value, and completes.
    void Complete() const;

    /// One tween that plays the given ones in turn, in their place.
    static Tween Sequence(const Trackable& target, std::vector<Tween> steps);

private:
    Event<>& Completion() const;

    std::shared_ptr<State> _state;
};

/// Makers of tweens. Each takes its start value when it is made, and has the default ease.
namespace tween {

/// Calls `apply` with the eased progress, from 0 to 1.
Tween Progress(const Trackable& target, float duration, std::function<void(float)> apply);
/// Any value that can be interpolated: `Value(image, image.color, to, 1, [&image](Color c) { image.color = c; })`.
template <class T, class Setter>
Tween Value(const Trackable& target, T from, T to, float duration, Setter set) {
    return Progress(target, duration, [=](float t) { set(t == 1 ? to : LerpUnclamped(from, to, t)); });
}
/// Only lets time pass.
Tween Interval(const Trackable& target, float duration);

Tween Scale(SceneObject& object, Vec3 to, float duration);
Tween LocalMove(SceneObject& object, Vec3 to, float duration);
Tween Move(SceneObject& object, Vec3 to, float duration);
/// By the shortest way.
Tween LocalRotate(SceneObject& object, Quat to, float duration);

/// A part of an object's local pose. Rotation is in Euler degrees.
enum class Channel { Position, Rotation, Scale };

/// Out by `delta` and swinging back `vibrato` times; `elasticity`, from 0 to 1, is how far it swings past its start.
Tween Punch(SceneObject& object, Channel channel, Vec3 delta, float duration, int vibrato, float elasticity);

struct Shaking {
    Vec3 strength{1};
    int vibrato = 10;
    /// Degrees by which each jolt may differ from straight back.
    float randomness = 90;
    bool fadeOut = true;
    /// The same amount on every axis.
    bool isUniform = false;
};
Tween Shake(SceneObject& object, Channel channel, float duration, const Shaking& shaking);

void KillAll();
/// The engine's step.
void AdvanceAll();

}  // namespace tween
}  // namespace engine
