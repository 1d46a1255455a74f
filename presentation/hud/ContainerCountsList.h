#pragma once

#include <array>

#include "core/cargo/ContainersDataList.h"
#include "engine/base/Asset.h"
#include "engine/base/Event.h"
#include "presentation/hud/HudWidget.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class ContainersManager;

/// How many containers of one kind the ship carries. Showing and hiding it is left to its listeners.
class ContainersCounter : public engine::Component {
public:
    // Designer data
    engine::Ref<engine::ui::Text> _text;
    engine::Ref<engine::ui::Image> _containerIcon;

    engine::Event<> OnCountChanged;
    engine::Event<> OnEnabled;
    engine::Event<> OnDisabled;

    ContainerTypes Type() const { return _type; }
    int Count() const { return _currentCount; }

    void Initialize(ContainerTypes type, engine::Color textColor, engine::Sprite icon);
    void ChangeCount(int count);

private:
    ContainerTypes _type = ContainerTypes::None;
    int _currentCount = 0;
};

/// The contents of the ship's hold, with a counter for each kind.
class ContainerCountsList : public HudWidget {
public:
    // Designer data
    /// The counters are made below it.
    engine::Ref<engine::ui::Image> _backImage;
    engine::Template<ContainersCounter> _counterTemplate;
    engine::Asset<ContainersDataList> _containersDataList;

    engine::Event<> OnEnabled;
    engine::Event<> OnDisabled;

    bool NeedToShowCounts() const;
    void EnableCounters();
    /// Keeps the list away, whatever the hold has, until EnableCounters.
    void DisableCounters();

private:
    void Bind(PlayerUnit& player) override;
    void UpdateCounts(ContainerTypes type);

    engine::Ref<ContainersManager> _playerContainerManager;
    std::array<engine::Ref<ContainersCounter>, CONTAINER_TYPE_COUNT> _counters;
    bool _forceDisabled = false;
};

}  // namespace game
