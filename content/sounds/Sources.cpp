/*
 * Puts one-shot or looping audio sources on scene objects, and makes callbacks that play a clip
 * through one source shared between them.
 */
#include "content/sounds/Sounds.h"
#include "engine/scene/Scenes.h"

namespace content {

using namespace engine;

AudioSource& AddSound(SceneObject& object, sounds::Clip clip, float volume) {
    return object.Add<AudioSource>([&](AudioSource& source) {
        source.clip = std::move(clip);
        source.volume = volume;
    });
}

AudioSource& AddLoop(SceneObject& object, sounds::Clip clip, float volume) {
    AudioSource& source = AddSound(object, std::move(clip), volume);
    source.loop = source.playOnEnable = true;
    source.priority = AudioSource::HIGHEST_PRIORITY;
    source.Play();
    return source;
}

std::function<void()> Sounding(sounds::Clip clip, float volume) {
    static RunLocal<Ref<AudioSource>> shared;
    // Made at the first call, and again if the old source has gone.
    if (!*shared) *shared = Scenes::Persistent().AddChild("Event sounds").Add<AudioSource>();
    return [source = *shared, clip = std::move(clip), volume] {
        // A callback may outlive the source, and then does nothing.
        if (source) source->PlayOneShot(clip, volume);
    };
}

}  // namespace content
