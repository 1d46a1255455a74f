/*
 * Adds the port's name to the base marker setup, reading it from the target once, at setup.
 */
#include "presentation/markers/PortNameField.h"

#include "engine/ui/Layout.h"
#include "presentation/markers/PortNameTarget.h"

namespace game {

using namespace engine;

void PortNameField::SetupPointer(Component& target, Rect screenRect, Camera& mainCamera, SceneObject& playerTransform,
                                 float drawDistance, float disableOffset) {
    WorldUIPointer::SetupPointer(target, screenRect, mainCamera, playerTransform, drawDistance, disableOffset);
    // A cast to a reference throws std::bad_cast when the target is of another type, where the
    // base's pointer cast gives null.
    _curTarget = dynamic_cast<PortNameTarget&>(target);
    _nameText->SetValue(_curTarget->NameToDisplay());
    ui::UpdateLayout();
    _backgroundRect->Object().SetActive(false);
}

}  // namespace game
