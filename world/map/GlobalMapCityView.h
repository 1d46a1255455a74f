#pragma once

#include "engine/scene/Template.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class CloudPack;
struct ContainersDataList;
class Port;
class PortZone;

/// One row of a port's label: what is traded, which way, and at what price.
class GlobalMapCityInfo : public engine::Component {
public:
    // Designer data
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> actionText;
    engine::Ref<engine::ui::Text> costText;

    engine::ui::Image& Icon() const { return *icon; }
    engine::ui::Text& ActionText() const { return *actionText; }
    engine::ui::Text& CostText() const { return *costText; }

    /// Its price follows the zone's from then on.
    void Show(PortZone& zone, const ContainersDataList& containersData);

private:
    void ShowCost() const;

    engine::Ref<PortZone> _zone;
};

/// A port's label on the map, in a near form with its trades and a far form with its name alone.
class GlobalMapCityView : public engine::Component {
public:
    // Designer data
    engine::Asset<ContainersDataList> containersData;
    engine::Template<GlobalMapCityInfo> infoTemplate;
    engine::Ref<engine::SceneObject> nearView, farView;
    engine::Ref<engine::SceneObject> rightFarPanel, leftFarPanel;
    engine::Ref<engine::SceneObject> infoParent;
    std::vector<engine::Ref<engine::ui::Text>> cityTexts;

    void SetCityName(const Port& port);
    void SpawnContainersInfo(const std::vector<engine::Ref<PortZone>>& zones);
    void SetLeftRightFarPanel(bool useRight);
    void SetParent(engine::SceneObject& nearParent, engine::SceneObject& farParent, engine::Vec3 position,
                   engine::Quat rotation);
    /// The label is hidden until this cloud, if there is one, has opened.
    void SetCloud(engine::Ref<CloudPack> cloud);

private:
    void EnableCityInfo() { ShowForms(true); }
    void ShowForms(bool isShown) const;
};

}  // namespace game
