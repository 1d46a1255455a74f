/*
 * Queues scene loads by number and builds one at each call of FinishNextLoad, under the stage's
 * world beside what is already there.
 */
#include "engine/scene/Scenes.h"

#include <deque>

#include "engine/scene/Stage.h"

namespace engine {
namespace {

struct SceneList {
    std::vector<SceneDefinition> definitions;
    std::deque<std::pair<int, SceneLoad>> pending;
    Ref<SceneObject> persistent;
};

RunLocal<SceneList> list;

}  // namespace

void Scenes::Define(std::vector<SceneDefinition> scenes) {
    list->definitions = std::move(scenes);
}

SceneLoad Scenes::Load(int number) {
    return list->pending.emplace_back(number, SceneLoad()).second;
}

SceneObject& Scenes::Persistent() {
    // Looked up afresh on every call, so a persistent object that has been destroyed is replaced
    // by a new one.
    if (!list->persistent) list->persistent = TheStage->World().AddChild("Persistent");
    return *list->persistent;
}

void Scenes::FinishNextLoad() {
    if (list->pending.empty()) return;
    // Copied, since pop_front destroys the entry. The done flag outlives it, shared with the
    // SceneLoad that the caller holds.
    const int number = list->pending.front().first;
    *list->pending.front().second._isDone = true;
    list->pending.pop_front();

    if (number < 0 || number >= std::ssize(list->definitions)) return Log::Error("There is no scene number {}", number);
    const SceneDefinition& scene = list->definitions[std::size_t(number)];
    Guarded("building scene " + scene.name, [&] { TheStage->World().Build(scene.name, scene.build); });
}

}  // namespace engine
