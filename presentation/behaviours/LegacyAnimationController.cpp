/*
 * Copies the clip names of the object's Animation on creation, so that a clip can be played by its
 * index in that list.
 */
#include "presentation/behaviours/LegacyAnimationController.h"

namespace game {

using namespace engine;

void LegacyAnimationController::PlayAnimation(int index) {
    // With 3 clips, 0 to 2 play; any other index is logged and ignored.
    if (index >= 0 && index < std::ssize(clips)) return anim->Play(clips[std::size_t(index)]);
    Log::Error("Animation in {} IndexOutOfRange. ClipsCount = {}, index = {}", Object().Name(), clips.size(), index);
}

void LegacyAnimationController::Created() {
    anim = Object().Get<Animation>();
    for (const AnimationClip& clip : anim->clips) clips.push_back(clip.name);
}

}  // namespace game
