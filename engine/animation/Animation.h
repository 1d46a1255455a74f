#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// A timed piece of animation, made for the objects that it moves.
struct AnimationClip {
    struct Cue {
        float time = 0;
        std::function<void()> call;
    };

    std::string name;
    float length = 1;
    bool loops = false;
    /// Poses the objects as they are that many seconds in.
    std::function<void(float seconds)> sample;
    /// Called as the clip passes their time.
    std::vector<Cue> cues;
};

/// Plays one clip at a time. Deactivation stops it.
class Animation : public Component {
public:
    // Designer data
    std::vector<AnimationClip> clips;
    bool playOnEnable = false;
    bool isUnscaled = false;

    /// Makes a clip the current one; at first that is the first. An unknown name is logged.
    void Select(std::string_view name);
    /// Plays the current clip from its start, unless it is playing already.
    void Play();
    void Play(std::string_view name);
    void Stop() { _playback.Cancel(); }
    /// Back to the start of the current clip, playing or not.
    void Rewind();
    bool IsPlaying() const { return _playback.IsRunning(); }
    bool IsPlaying(std::string_view name) const { return IsPlaying() && clips[_current].name == name; }

protected:
    void Enabled() override;

private:
    Routine Playback();

    std::size_t _current = 0;
    float _time = 0;
    RoutineHandle _playback;
};

/// Clips chosen by parameters: a trigger plays the clip of its name; a bool plays its clip while it is set and no
/// triggered clip is playing. What is asked while inactive is played on activation.
class Animator : public Animation {
public:
    void SetTrigger(std::string name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const { return _bools.contains(name) && _bools.at(name); }

private:
    void Frame() override;

    std::string _trigger;
    std::map<std::string, bool> _bools;
};

}  // namespace engine
