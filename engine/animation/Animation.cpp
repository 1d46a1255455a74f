/*
 * Runs the current clip as a routine that poses it once a frame and then calls the cues it passed;
 * Animator turns its trigger and bools into Play calls. Play does nothing while the playback
 * handle runs, so changing clips has to stop it first.
 */
#include "engine/animation/Animation.h"

namespace engine {

void Animation::Select(std::string_view name) {
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    if (found == clips.end()) return Log::Error("{} has no clip '{}'", Describe(), name);
    const auto index = std::size_t(found - clips.begin());
    if (std::exchange(_current, index) != index) Stop();
}

void Animation::Play() {
    if (clips.empty() || IsPlaying() || !Object().IsActive()) return;
    Rewind();
    _playback = Run(Playback());
}

void Animation::Play(std::string_view name) {
    Select(name);
    Play();
}

void Animation::Rewind() {
    _time = 0;
    if (!clips.empty() && clips[_current].sample) clips[_current].sample(0);
}

void Animation::Enabled() {
    if (playOnEnable) Play();
}

Routine Animation::Playback() {
    const AnimationClip& clip = clips[_current];
    for (bool isOver = false; !isOver;) {
        co_await NextFrame();
        const float from = _time;
        const float to = from + (isUnscaled ? Time::UnscaledDelta() : Time::Delta());
        const bool hasReachedEnd = to >= clip.length;
        isOver = hasReachedEnd && !clip.loops;
        _time = isOver ? clip.length : Repeat(to, clip.length);
        if (clip.sample) clip.sample(_time);
        // A cue at the very end may start the next playback.
        if (isOver) _playback = {};
        for (const AnimationClip::Cue& cue : clip.cues) {
            // The span takes in its start but not its end, so a cue on the border of two frames is
            // called once; hasReachedEnd lets in a cue at exactly the clip's length.
            if (cue.time >= from && (cue.time < to || hasReachedEnd)) cue.call();
        }
    }
}

void Animator::SetTrigger(std::string name) {
    _trigger = std::move(name);
}

void Animator::SetBool(const std::string& name, bool value) {
    _bools[name] = value;
    if (value || !IsPlaying(name)) return;
    // Leaves the objects in the clip's first pose, not where it was cut off.
    Rewind();
    Stop();
}

void Animator::Frame() {
    if (!_trigger.empty()) {
        // Without this, Play would return early while another clip runs.
        Stop();
        Play(std::exchange(_trigger, {}));
    }
    // The map goes in name order, so of several set bools the first gets to play.
    for (const auto& [name, isSet] : _bools) {
        if (isSet && !IsPlaying()) Play(name);
    }
}

}  // namespace engine
