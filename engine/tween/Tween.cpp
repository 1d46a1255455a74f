/*
 * Runs animations by feeding a progress value to a function until their time is up. Progress puts
 * a new state in the `playing` list and returns a handle that shares it. Each AdvanceAll adds the
 * frame's seconds to the playing states, lets Show turn elapsed time into progress, and calls
 * Finish past the end. Pausing and killing only change the status; AdvanceAll then drops the state
 * from the list, and Play puts a paused one back.
 */
#include "engine/tween/Tween.h"

#include "engine/base/Log.h"
#include "engine/system/Random.h"
#include "engine/system/Time.h"

namespace engine {

struct Tween::State {
    enum class Status : std::uint8_t { Playing, Paused, Over };

    // Progress fills target, apply and duration by position, so these three must stay first and in
    // this order.
    Lifetime target;
    std::function<void(float)> apply;
    float duration = 0;
    float delay = 0;
    double elapsed = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    Status status = Status::Playing;
    bool isUnscaled = false;
    // Tells whether `playing` holds this state. A tween paused and resumed before the next sweep
    // is still listed, and Play must not add it twice, or it would advance twice a frame.
    bool isListed = true;
    /// Shows its start value, and has not moved since.
    bool isRewound = false;
    Event<> completion;

    bool IsOver() const { return status == Status::Over || !target.IsAlive(); }
    // A count below one is taken as one turn, so an endless tween has the length of a single turn.
    float Length() const { return delay + duration * float(std::max(loops, 1)); }

    /// Shows the animation as it is that long after its start, and tells whether that is past its end.
    bool Show(double time) const {
        if (time < delay) return false;
        const bool isPastEnd = loops != ENDLESS && time >= Length();
        // With a delay of 1, a duration of 2 and 4 loops, time 6 gives 2.5 turns: turn 2, half
        // done. Past the end turns is 4, and one is taken off so that turn 3 shows as complete
        // rather than turn 4 as just begun. A yoyo of 4 loops therefore ends at 0.
        const double turns = isPastEnd || duration <= 0 ? std::max(loops, 1) : (time - delay) / duration;
        const int turn = int(turns) - (isPastEnd || duration <= 0 ? 1 : 0);
        const auto within = float(turns - turn);
        const float eased = Eased(ease, loopType == LoopType::Yoyo && turn % 2 ? 1 - within : within);
        apply(loopType == LoopType::Incremental ? float(turn) + eased : eased);
        return isPastEnd;
    }

    void Finish() {
        // Set before the event, so that a handler already finds the tween over and cannot complete
        // it again.
        status = Status::Over;
        completion.Raise();
    }
};

namespace {

using Status = Tween::State::Status;

/// Only playing tweens are held here; a paused one lives for as long as a handle does.
RunLocal<std::vector<std::shared_ptr<Tween::State>>> playing;

/// Passes through `offsets` from the present value of a channel and ends where it began.
Tween Wobble(SceneObject& object, tween::Channel channel, float duration, std::vector<Vec3> offsets) {
    offsets.insert(offsets.begin(), Vec3(0));
    offsets.emplace_back(0);
    const auto offsetAt = [offsets = std::move(offsets)](float t) {
        const float along = Clamp01(t) * float(offsets.size() - 1);
        // At t = 1 `along` is the last index, which has no next offset; the limit keeps it on the
        // last leg, at its end.
        const std::size_t leg = std::min(std::size_t(along), offsets.size() - 2);
        return Lerp(offsets[leg], offsets[leg + 1], Eased(Ease::InOutSine, along - float(leg)));
    };
    // Each frame is set from these values, not from the one before, so offsets don't add up. Other
    // changes to the same channel are overwritten while it runs.
    const Vec3 position = object.LocalPosition();
    const Quat rotation = object.LocalRotation();
    const Vec3 scale = object.LocalScale();
    return tween::Progress(object, duration, [=, &object](float t) {
        if (channel == tween::Channel::Position) object.SetLocalPosition(position + offsetAt(t));
        if (channel == tween::Channel::Rotation) object.SetLocalRotation(rotation * Euler(offsetAt(t)));
        if (channel == tween::Channel::Scale) object.SetLocalScale(scale + offsetAt(t));
    });
}

}  // namespace

bool Tween::IsPlaying() const {
    return _state && !_state->IsOver() && _state->status == Status::Playing;
}

const Tween& Tween::SetEase(Ease ease) const {
    if (_state) _state->ease = ease;
    return *this;
}

const Tween& Tween::SetDelay(float seconds) const {
    if (_state) _state->delay = seconds;
    return *this;
}

const Tween& Tween::SetLoops(int count, LoopType type) const {
    if (!_state) return *this;
    _state->loops = std::max(count, ENDLESS);
    _state->loopType = type;
    return *this;
}

const Tween& Tween::SetUnscaled(bool unscaled) const {
    if (_state) _state->isUnscaled = unscaled;
    return *this;
}

// Needs a handle that holds a tween, where the setters ignore an empty one.
Event<>& Tween::Completion() const {
    return _state->completion;
}

void Tween::Pause() const {
    if (IsPlaying()) _state->status = Status::Paused;
}

void Tween::Play() const {
    if (!_state || _state->IsOver()) return;
    _state->status = Status::Playing;
    if (!std::exchange(_state->isListed, true)) playing->push_back(_state);
}

void Tween::Rewind() const {
    if (!_state || _state->IsOver()) return;
    _state->status = Status::Paused;
    _state->elapsed = 0;
    // Its target may have been changed since it was made, even in the same frame.
    if (!std::exchange(_state->isRewound, true)) _state->apply(0);
}

// Leaves the target as last shown and raises no completion.
void Tween::Kill() const {
    if (_state) _state->status = Status::Over;
}

void Tween::Complete() const {
    // Keeps the state alive should the function or a completion handler drop this handle.
    const auto state = _state;
    if (!state || state->IsOver() || state->loops == ENDLESS) return;
    state->Show(state->Length());
    state->Finish();
}

Tween Tween::Sequence(const Trackable& target, std::vector<Tween> steps) {
    float length = 0;
    for (const Tween& step : steps) {
        // From here only the sequence shows the steps, so their own completions are not raised and
        // their unscaled setting has no effect. Delays and loops must be set before this, as
        // `length` is summed once.
        step.Kill();
        length += step._state->Length();
    }
    const auto show = [length, steps = std::move(steps)](float t) {
        // Later steps are put back first, so that a step under way has the last word.
        float start = length;
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
            start -= step->_state->Length();
            if (t * length < start && step->_state->target.IsAlive()) step->_state->apply(0);
        }
        // The extra second at the end carries the last step past its own end, even if rounding
        // leaves the sum slightly short.
        float time = t * length + (t == 1 ? 1.f : 0.f);
        for (const Tween& step : steps) {
            if (time >= 0 && step._state->target.IsAlive()) step._state->Show(time);
            time -= step._state->Length();
        }
    };
    // Progress must follow time evenly here, as an unset ease would bend the timing of all the
    // steps.
    return tween::Progress(target, length, show).SetEase(Ease::Linear);
}

namespace tween {

Tween Progress(const Trackable& target, float duration, std::function<void(float)> apply) {
    return Tween(
        playing->emplace_back(std::make_shared<Tween::State>(Tween::State{target.Life(), std::move(apply), duration})));
}

Tween Interval(const Trackable& target, float duration) {
    return Progress(target, duration, [](float) {});
}

Tween Scale(SceneObject& object, Vec3 to, float duration) {
    return Value(object, object.LocalScale(), to, duration, [&object](Vec3 scale) { object.SetLocalScale(scale); });
}

Tween LocalMove(SceneObject& object, Vec3 to, float duration) {
    return Value(object, object.LocalPosition(), to, duration, [&object](Vec3 at) { object.SetLocalPosition(at); });
}

Tween Move(SceneObject& object, Vec3 to, float duration) {
    return Value(object, object.Position(), to, duration, [&object](Vec3 at) { object.SetPosition(at); });
}

Tween LocalRotate(SceneObject& object, Quat to, float duration) {
    // The start is taken at the call, not when a delay ends or a sequence reaches this step.
    // Unclamped, since overshooting eases and incremental loops pass values beyond 0 to 1.
    return Progress(object, duration, [&object, from = object.LocalRotation(), to](float t) {
        object.SetLocalRotation(SlerpUnclamped(from, to, t));
    });
}

Tween Punch(SceneObject& object, Channel channel, Vec3 delta, float duration, int vibrato, float elasticity) {
    const int swings = std::max(vibrato, 1);
    std::vector<Vec3> offsets;
    for (int swing = 0; swing < swings; ++swing) {
        // With 4 swings and an elasticity of 0.5 the factors of `delta` are 1, -0.375, 0.5 and
        // -0.125.
        const float left = 1 - float(swing) / float(swings);
        offsets.push_back(delta * left * (swing % 2 ? -Clamp01(elasticity) : 1));
    }
    return Wobble(object, channel, duration, std::move(offsets));
}

Tween Shake(SceneObject& object, Channel channel, float duration, const Shaking& shaking) {
    const int jolts = std::max(shaking.vibrato, 1);
    Vec3 direction = shaking.isUniform ? Vec3(1) : Normalized(Random->InsideBox(Vec3(1)));
    std::vector<Vec3> offsets;
    for (int jolt = 0; jolt < jolts; ++jolt) {
        offsets.push_back(direction * shaking.strength * (shaking.fadeOut ? 1 - float(jolt) / float(jolts) : 1));
        // Each jolt goes roughly against the last. All chance is drawn here, so a looping shake
        // repeats the same path.
        direction = shaking.isUniform ? -direction : Euler(Random->InsideBox(Vec3(shaking.randomness))) * -direction;
    }
    return Wobble(object, channel, duration, std::move(offsets));
}

// Only marks the states, as erasing could upset an AdvanceAll under way. Paused tweens that have
// left the list are not reached.
void KillAll() {
    for (const auto& state : *playing) state->status = Status::Over;
}

void AdvanceAll() {
    auto& all = *playing;
    const float scaled = Time::Delta();
    const float unscaled = Time::UnscaledDelta();
    bool anyStopped = false;
    // Tweens made by a completion begin on the next frame.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        // Refers to the state, not to its place in the list, which may move when a handler adds
        // tweens.
        Tween::State& state = *all[i];
        if (!state.target.IsAlive()) state.status = Status::Over;
        if (state.status == Status::Playing) {
            state.elapsed += state.isUnscaled ? unscaled : scaled;
            state.isRewound = false;
            // A tween that throws ends alone, and the others still advance.
            try {
                if (state.Show(state.elapsed)) state.Finish();
            } catch (...) {
                Log::CurrentException("a tween");
                state.status = Status::Over;
            }
        }
        anyStopped |= state.status != Status::Playing;
    }
    if (anyStopped)
        std::erase_if(all, [](const auto& state) { return !(state->isListed = state->status == Status::Playing); });
}

}  // namespace tween
}  // namespace engine
