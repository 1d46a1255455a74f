#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "core/cargo/ContainerTypes.h"
#include "core/save/Utils.h"
#include "core/unlock/UnlockableBuildableObject.h"

namespace game {

class ContainersManager;
class PortBuyZone;
class PortSellZone;
class RollerContainerAnimation;
class SimpleTimer;
class UniqueObjectID;

/// Turns the containers sold into its input zone into others for sale in its output zone, also while the game is
/// closed. One without an input zone is a spawner, and produces from nothing.
class IdleConverter : public UnlockableBuildableObject {
public:
    // Designer data
    engine::Ref<UniqueObjectID> _id;
    engine::Ref<PortSellZone> _inputZone;
    engine::Ref<PortBuyZone> _outputZone;
    engine::Ref<SimpleTimer> _timer;
    /// Both belts are optional.
    engine::Ref<RollerContainerAnimation> _inputRollerContainerHandler;
    engine::Ref<RollerContainerAnimation> _outputRollerContainerHandler;
    float _delayBetweenPickContainer = 0.3f;
    ContainerTypes _inputResourceType = ContainerTypes::None;
    ContainerTypes _outputResourceType = ContainerTypes::None;
    /// The stock that the player finds on opening or building it.
    int _inputResAmountAtStart = 0;
    int _outputResAmountAtStart = 0;
    bool _isSpawner = false;

    engine::Event<> OnStartedConvertation;
    engine::Event<> OnFinishedConvertation;
    engine::Event<> OnHasNoInputContainers;
    /// There is no room for a product.
    engine::Event<> OnHasNoOutputContainers;

    /// Of the preference that holds the time from which time away counts, followed by the id.
    static constexpr std::string_view DATE_KEY = "IdleConverter Date ";

    const std::string& ID() const;
    std::string DateKey() const { return std::string(DATE_KEY) + ID(); }
    engine::Ref<PortSellZone> InputZone() const { return _inputZone; }
    PortBuyZone& OutputZone() const { return *_outputZone; }
    ContainerTypes InputResourceType() const { return _inputResourceType; }
    ContainerTypes OutputResourceType() const { return _outputResourceType; }
    bool IsInWork() const { return _isInWork; }
    /// Inputs for one product.
    int CurrentCost() const { return _currentResourceCost; }
    float ProductionTime() const { return _productionTime; }

    void SetParameters(engine::Int3 inputSize, engine::Int3 outputSize, int inputsPerProduct, float productionTime);
    void StartConverter(bool isUnlockedByPlayer);
    /// At once, as much as the stocks allow, keeping a place for the product in work.
    void ForceConvertAllResources();

    /// Neither does anything before the stock has been restored. A product in work is saved as finished, and
    /// containers on their way into the input yard as landed.
    void Save();
    /// Stores now as the moment from which time away is counted; nothing before the cloud above it is open.
    void SaveTimeData();
    void LoadData();
    /// Makes what could have been made since the stored moment, as much as the stocks allow and keeping a place for
    /// the product in work; nothing before the cloud above it is open.
    void LoadOfflineResources();

private:
    void Created() override;
    void Started() override;
    void Enabled() override;
    void Disabled() override;
    void FocusChanged(bool hasFocus) override;
    void AfterFrame() override;
    void FillIn();
    void OnCloundNotUnlocked() override { SetZonesState(false); }
    void OnBuildingNotCompeltedAtLoad() override;
    void OnUnlockedAndBuilded() override;
    void OnUnlockedAndBuildedBySave() override;

    engine::Routine Restore();
    engine::Routine Produce();
    engine::Routine AwaitStockAndRoom();
    engine::Routine MakeProduct();
    void ConsumeInput(engine::Ref<RollerContainerAnimation> belt);
    void FinishProduct();
    /// Products that the stocks allow, each of a whole batch of inputs and with a place of its own.
    int MostToMake() const;
    void ConvertAtOnce(int count);
    void AddStock(int inputs, int outputs);
    void SetZonesState(bool isOn);

    bool IsStanding() const { return IsBuilded() || !HasBuildableObjectComponent(); }
    bool HasEnoughInputs() const;
    RecordClock& Clock();
    ContainersManager& Inputs() const;
    ContainersManager& Outputs() const;

    engine::Int3 _outputMax{0};
    int _currentResourceCost = 1;
    float _productionTime = 0;
    bool _isInWork = false;
    /// The work was interrupted, and its product, saved as finished, has yet to be put in the stock.
    bool _owesProduct = false;
    bool _isLoadData = false;
    /// The time of the stamp, which never goes back.
    RecordClock _clock;
    std::chrono::sys_seconds _stampedSecond{};
    engine::RoutineHandle _productionRoutine;
};

}  // namespace game
