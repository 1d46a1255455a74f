/*
 * Rearranges objects in the scene tree: one component moves its object under a given parent on
 * creation, the other sorts active children by name.
 */
#include "presentation/behaviours/HierarchyBehaviours.h"

#include "engine/ui/Text.h"

namespace game {

using namespace engine;

void ParentChanger::Created() {
    if (!_targetParent) return Log::Error("There's no specified parent for {}", Object().Name());
    Object().SetParent(_targetParent.Get());
    if (_resetPosition) Object().SetLocalPosition(_targetPosition);
}

void AlphabetSort::SortChildren() {
    std::vector<SceneObject*> children = Object().Children();
    std::erase_if(children, [](const SceneObject* child) { return !child->IsActiveSelf(); });
    // Names compare in upper case, so "b", "A", "a" become "A", "a", "b"; equal names keep their
    // order.
    std::ranges::stable_sort(children, {}, [](const SceneObject* child) { return ui::ToUpper(child->Name()); });
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->SetSiblingIndex(i);
}

}  // namespace game
