#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class PortZone;
class ResourceLoader;

/// The price sign of a port's buy or sell zone.
class PortZoneTriggerUI : public engine::Component {
public:
    // Designer data
    engine::Ref<PortZone> _portZone;
    engine::Ref<engine::ui::Text> _triggerText;
    /// The markup of the coin icon.
    std::string _coinCode;
    /// Shown a word a line when there is no price.
    std::string _zeroCostText;

    void ChangeCost();

private:
    void Created() override;
    void Started() override { ChangeCost(); }
};

/// Shows how far a loader has come.
class ResourceLoaderUI : public engine::Component {
public:
    // Designer data
    engine::Ref<ResourceLoader> _resourceLoader;
    engine::Ref<engine::ui::Image> _resourceIcon;
    engine::Ref<engine::ui::Text> _text;
    engine::Sprite IconSprite;
    /// "3/10" when set; otherwise what is still missing.
    bool _showTotalCount = true;

    void UpdateText();

private:
    void Started() override;
};

}  // namespace game
