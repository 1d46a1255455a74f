/*
 * Runs a production loop that takes batches of inputs from one yard and puts products into
 * another, and makes up for time away in one go. Restore waits for the yards, refills them from
 * the record and then sets _isLoadData, without which Produce waits and FillIn and SaveTimeData do
 * nothing. Time away is measured from a stamp renewed as frames are played, and
 * LoadOfflineResources turns the gap into products. A product in work when the object is disabled
 * passes from _isInWork to _owesProduct, which keeps it in the record until Enabled delivers it.
 */
#include "world/production/IdleConverter.h"

#include "core/cargo/ContainersBuffer.h"
#include "core/cargo/ContainersManager.h"
#include "core/ports/PortBuyZone.h"
#include "core/ports/PortSellZone.h"
#include "core/save/GameSaver.h"
#include "core/save/UniqueObjectID.h"
#include "core/save/Utils.h"
#include "engine/system/Application.h"
#include "presentation/behaviours/SimpleTimer.h"
#include "presentation/markers/ContainerPointerTarget.h"
#include "world/production/ConverterBelts.h"

namespace game {

using namespace engine;

namespace {

/// A belt runs for this share of the production time: the input's at its start, the output's at its end.
constexpr float BELT_SHARE = 1.f / 6;

/// As many as there is room for.
void Fill(ContainersManager& grid, ContainerTypes type, int count) {
    for (; count > 0 && grid.HasEmptyPlaces(); --count) {
        ContainerPlaceholder* slot = grid.GetEmptyPlace();
        if (!slot) return;
        slot->PlaceObject(ContainersBuffer::GetContainer(type));
    }
}

}  // namespace

const std::string& IdleConverter::ID() const {
    return _id->Value();
}

void IdleConverter::SetParameters(Int3 inputSize, Int3 outputSize, int inputsPerProduct, float productionTime) {
    _outputMax = outputSize;
    _currentResourceCost = inputsPerProduct;
    _productionTime = productionTime;
    if (_inputZone) Inputs().ChangeSize(inputSize);
    Outputs().ChangeSize(outputSize);
    for (const auto& belt : {_inputRollerContainerHandler, _outputRollerContainerHandler}) {
        // With a production time of 12 seconds, each belt carries a container for 2 seconds.
        if (belt) belt->SetTravelTime(productionTime * BELT_SHARE);
    }
}

void IdleConverter::StartConverter(bool isUnlockedByPlayer) {
    if (_productionRoutine || !IsUnlockedByCloud() || !IsStanding()) return;
    if (isUnlockedByPlayer) {
        AddStock(_inputResAmountAtStart, _outputResAmountAtStart);
        // Time away counts from the opening.
        SaveTimeData();
    }
    // On an inactive object the loop is not started here; Enabled calls StartConverter again once
    // the object is active.
    if (Object().IsActive()) _productionRoutine = Run(Produce());
    if (!_isSpawner) _inputZone->Pointer().IsVisible = true;
    _outputZone->Pointer().IsVisible = true;
}

void IdleConverter::ForceConvertAllResources() {
    if (!_isSpawner) ConvertAtOnce(MostToMake());
}

void IdleConverter::Save() {
    if (!_isLoadData) return;
    FillIn();
    GameSaver::SaveChanged();
}

void IdleConverter::FillIn() {
    // Before the restore, the yards do not yet hold the recorded stock, and their counts would
    // overwrite the record.
    if (!_isLoadData) return;
    ConvertersData& record = GameSaver::Save().ConvertersData.FindOrAdd({ID()});
    record.InputCount = 0;
    if (!_isSpawner) {
        for (const auto& slot : Inputs().Placeholders()) record.InputCount += int(slot->ContainerAsLanded() != nullptr);
    }
    // Three containers in the output yard and one product in work are stored as 4.
    record.OutputCount = Outputs().ContainersTotalCount() + int(_isInWork || _owesProduct);
}

void IdleConverter::SaveTimeData() {
    if (!_isLoadData || !IsStanding() || !IsUnlockedByCloud()) return;
    // Stamps are kept to the second.
    const auto second = Clock().Second();
    // AfterFrame calls this after its frames, but a stamp is written only when the second has
    // changed, so many frames within one second cost a single write.
    if (std::exchange(_stampedSecond, second) != second) Utils::SaveDateTime(DateKey(), second);
}

void IdleConverter::LoadData() {
    if (const ConvertersData* record = GameSaver::Save().ConvertersData.Find(ID())) {
        // The stock has to be back before time away is credited, because MostToMake reads the
        // yards. Without a record, neither step is taken.
        AddStock(record->InputCount, record->OutputCount);
        LoadOfflineResources();
    }
    _isLoadData = true;
}

void IdleConverter::LoadOfflineResources() {
    if (!IsStanding() || !IsUnlockedByCloud()) return;
    const WallTime recorded = Utils::LoadDateTime(DateKey(), Time::UtcNow());
    // A clock that reads earlier than the stamp credits nothing, and the stamp keeps its time.
    _clock.Start(recorded);
    // The rate is in products per second: at 5 seconds a product it is 0.2. MostToMake limits the
    // result to what the inputs and free places allow.
    ConvertAtOnce(Utils::GetOfflineIdleFarmValue(recorded, _clock.Now(), 1 / _productionTime, 0, MostToMake()));
    SaveTimeData();
}

void IdleConverter::Created() {
    UnlockableBuildableObject::Created();
    // A missing input zone makes this a spawner whatever the designer set, and from here on
    // _isSpawner guards the calls to Inputs().
    if (!_inputZone) _isSpawner = true;
}

void IdleConverter::Started() {
    UnlockableBuildableObject::Started();
    RunToCompletion([this] { return Restore(); });
}

void IdleConverter::Enabled() {
    if (!IsBuilded()) return;
    // The owed product goes in before time away is credited, because MostToMake keeps a place only
    // for _isInWork. With 2 places left, paying first leaves 1 for the catch-up; the other way
    // round, the catch-up could fill both and Fill would drop the owed product.
    if (std::exchange(_owesProduct, false)) FinishProduct();
    if (_isLoadData) LoadOfflineResources();
    StartConverter(false);
}

void IdleConverter::Disabled() {
    _productionRoutine.Cancel();
    // Cancelling ends the loop before FinishProduct, so the product in work becomes a debt. This
    // precedes Save, which counts either flag as one product.
    _owesProduct = std::exchange(_isInWork, false);
    SaveTimeData();
    Save();
}

void IdleConverter::AfterFrame() {
    // Time away counts from the last frame played, whenever and however the game ends.
    SaveTimeData();
}

void IdleConverter::FocusChanged(bool hasFocus) {
    if (hasFocus && !Application->isEditor && _isLoadData) LoadOfflineResources();
}

void IdleConverter::OnBuildingNotCompeltedAtLoad() {
    UnlockableBuildableObject::OnBuildingNotCompeltedAtLoad();
    SetZonesState(false);
}

void IdleConverter::OnUnlockedAndBuilded() {
    SetZonesState(true);
    // A cloud that is restored as open comes here too, but before the stock has been restored.
    StartConverter(_isLoadData);
}

void IdleConverter::OnUnlockedAndBuildedBySave() {
    SetZonesState(true);
    StartConverter(false);
}

Routine IdleConverter::Restore() {
    co_await Until(
        [this] { return (_isSpawner || Inputs().SetuppedPlaceholders()) && Outputs().SetuppedPlaceholders(); });
    LoadData();
    GameSaver::OnBeforeSavingSave->Add(this, &IdleConverter::FillIn);
    // The yards are listened to only after LoadData, so refilling them does not call Save.
    for (ContainersManager* yard : {_isSpawner ? nullptr : &Inputs(), &Outputs()}) {
        if (yard) yard->OnContainerCountChanged.Add(this, &IdleConverter::Save);
    }
}

Routine IdleConverter::Produce() {
    // StartConverter may run before the restore has finished, so the loop holds back until the
    // stock is there.
    co_await Until([this] { return _isLoadData; });
    while (true) {
        // This wait keeps the loop from spinning within one frame. With a cost of 3 and only 2
        // inputs, AwaitStockAndRoom finds containers and returns at once, and the continue below
        // comes straight back here.
        co_await NextFrame();
        co_await AwaitStockAndRoom();
        if (!HasEnoughInputs()) continue;
        co_await Seconds(_delayBetweenPickContainer);
        // Time away may have used the inputs up meanwhile.
        if (HasEnoughInputs()) co_await MakeProduct();
    }
}

// Each event is raised once as its wait begins, not on every frame of it. Any container in the
// input yard ends the first wait, so Produce still has to check for a full batch.
Routine IdleConverter::AwaitStockAndRoom() {
    if (!_isSpawner && !Inputs().HasContainers()) {
        OnHasNoInputContainers.Raise();
        co_await Until([this] { return Inputs().HasContainers(); });
    }
    if (!Outputs().HasEmptyPlaces()) {
        OnHasNoOutputContainers.Raise();
        co_await Until([this] { return Outputs().HasEmptyPlaces(); });
    }
}

Routine IdleConverter::MakeProduct() {
    OnStartedConvertation.Raise();
    _isInWork = true;
    // The product in work is saved as made.
    Save();
    for (int taken = 0; taken < _currentResourceCost; ++taken) ConsumeInput(_inputRollerContainerHandler);
    _timer->StartTimer(_productionTime);
    if (_outputRollerContainerHandler) {
        // At 12 seconds a product, the belt starts after 10 and runs for the last 2. The container
        // on it is only for show and ends in the pool; the one for sale is added by FinishProduct.
        co_await Seconds(_productionTime * (1 - BELT_SHARE));
        _outputRollerContainerHandler->PlaceOnRoller(ContainersBuffer::GetContainer(_outputResourceType));
    }
    co_await Until([this] { return _timer->IsTimeEnd; });
    FinishProduct();
}

void IdleConverter::ConsumeInput(Ref<RollerContainerAnimation> belt) {
    ContainerPlaceholder* slot = _isSpawner ? nullptr : Inputs().GetPlaceWithContainerOfType(_inputResourceType);
    // A spawner, or a yard without a container of the input type, consumes nothing and reports
    // nothing, so callers check the stock beforehand.
    if (!slot) return;
    Container& input = *slot->GetObject();
    belt ? belt->PlaceOnRoller(input) : ContainersBuffer::AddContainer(input);
}

void IdleConverter::FinishProduct() {
    AddStock(0, 1);
    OnFinishedConvertation.Raise();
    _isInWork = false;
}

int IdleConverter::MostToMake() const {
    // The product in work has a place kept for it.
    const int room = std::max(Outputs().EmptyPlacesCount() - int(_isInWork), 0);
    // With 7 inputs at 3 each and 5 free places, one of them kept for the product in work, the
    // result is min(2, 4) = 2. The lower bound of 1 on the cost prevents a division by zero.
    return _isSpawner ? room : std::min(Inputs().Count(_inputResourceType) / std::max(_currentResourceCost, 1), room);
}

// The count must come from MostToMake or be limited by it, because a missing input or a full
// output yard does not stop this loop. Inputs go straight to the pool, since no belt is passed.
void IdleConverter::ConvertAtOnce(int count) {
    for (; count > 0; --count) {
        for (int taken = 0; taken < _currentResourceCost; ++taken) ConsumeInput(nullptr);
        AddStock(0, 1);
    }
}

void IdleConverter::AddStock(int inputs, int outputs) {
    if (!_isSpawner) Fill(Inputs(), _inputResourceType, inputs);
    Fill(Outputs(), _outputResourceType, outputs);
}

void IdleConverter::SetZonesState(bool isOn) {
    if (_inputZone) _inputZone->SetState(isOn);
    _outputZone->SetState(isOn);
}

bool IdleConverter::HasEnoughInputs() const {
    return _isSpawner || Inputs().Count(_inputResourceType) >= _currentResourceCost;
}

RecordClock& IdleConverter::Clock() {
    // A stamp that the clock has not caught up with yet keeps its time, also before any catch-up.
    if (!_clock.IsStarted()) _clock.Start(Utils::LoadDateTime(DateKey(), Time::UtcNow()));
    return _clock;
}

ContainersManager& IdleConverter::Inputs() const {
    return _inputZone->ContainerManager();
}

ContainersManager& IdleConverter::Outputs() const {
    return _outputZone->ContainerManager();
}

}  // namespace game
