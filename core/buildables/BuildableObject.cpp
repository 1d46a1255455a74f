/*
 * Runs a building from unpaid to built and keeps its progress in the save. Created finds the
 * IBuildable above it, then Started loads the record and either restores the finished state or
 * subscribes to payments. Each payment is saved, and the one that settles the last open line
 * completes the building and clears the site. Without an IBuildable the component stays idle and
 * saves nothing.
 */
#include "core/buildables/BuildableObject.h"

#include "core/loaders/MultipleResourcesLoader.h"
#include "core/log/AnalyticEventsSender.h"
#include "core/save/GameSaver.h"
#include "core/save/UniqueObjectID.h"
#include "core/unlock/IBuildable.h"
#include "core/unlock/UnlockableObject.h"
#include "offers/adverts/AdShower.h"
#include "presentation/tweens/BounceEffects.h"
#include "presentation/tweens/EnableObjectTweens.h"
#include "presentation/tweens/ScaleTweens.h"
#include "presentation/tweens/SpecialTweens.h"

namespace game {

using namespace engine;

namespace {
constexpr float AD_DELAY = 1;
}

const std::string& BuildableObject::ID() const {
    return _uniqueID->Value();
}

void BuildableObject::Created() {
    _curObject = Object().GetInParents<IBuildable>();
    if (!_curObject) return;
    // Stays null for an IBuildable that is no UnlockableObject; the analytics event then uses this
    // object's own name.
    _curTraget = dynamic_cast<UnlockableObject*>(_curObject.Get());
    _curObject->SetHasBuildableObjectComponent(true);
}

void BuildableObject::Started() {
    if (!_curObject) return;
    for (SceneObject* decor : DecorRoot().Children()) _decors.emplace_back(decor);
    _effectors = additiveBounces;
    std::ranges::copy(Object().GetAllInChildren<BounceEffect>(), std::back_inserter(_effectors));

    // Must precede the choice below, which depends on the _isBuilded it restores.
    Load();
    _isBuilded ? RestoreAsBuilt() : AskForPayment();
    _isInitialized = true;
}

void BuildableObject::Disabled() {
    Save();
}

void BuildableObject::Load() {
    BuildableObjectData* record = GameSaver::Save().BuildableObjectsSave.Find(ID());
    if (!record) return;
    _isBuilded = record->IsBuilded;
    RestorePaidCounts(_buildPrice, record->RecourceCounts);
    DropCountsBeyond(record->RecourceCounts, _buildPrice.size());
}

void BuildableObject::Save() {
    // Before the record has been read, this would write "not built" over it.
    if (!_isInitialized) return;
    BuildableObjectData& record = GameSaver::Save().BuildableObjectsSave.FindOrAdd({ID()});
    record.IsBuilded = _isBuilded;
    record.RecourceCounts = PaidCounts(_buildPrice);
    GameSaver::SaveChanged();
}

// Raises no OnBuildCompleted and skips the save, analytics and advert, so loading a finished
// building does not repeat its completion.
void BuildableObject::RestoreAsBuilt() {
    _curObject->OnBuildedAtLoad();
    DecorRoot().SetActive(false);
    _resourceLoader->Object().SetActive(false);
}

void BuildableObject::AskForPayment() {
    // Completion is reached through a payment. Were a saved price fully paid yet not built, no
    // payment could follow, so something must be left open before the unpaid lines are picked.
    LeaveSomethingToPay(_buildPrice);
    _resFilter = UnpaidLines(_buildPrice);
    for (const PriceLine& line : _resFilter) line->OnCountChanged.Add(this, &BuildableObject::OnPayment);
    if (!_resFilter.empty()) {
        _resourceLoader->SetFilter(_resFilter);
        _resourceLoader->OnResourceGetted.Add(this, &BuildableObject::OnPayment);
    }
    _curObject->OnBuildingNotCompeltedAtLoad();
    OnBuildNotCompletedAtLoad.Raise();
}

void BuildableObject::OnPayment(LoadableResourceData& line) {
    // Payments that arrive after completion change nothing, and the building cannot complete
    // twice.
    if (_isBuilded) return;
    Save();
    OnResourceAdded.Raise(line);
    for (const Ref<BounceEffect>& effector : _effectors) {
        if (effector) effector->Bounce();
    }
    // The filter holds the lines that were open at the start. If coins were settled in an earlier
    // session and red was not, red alone decides.
    if (!IsPaid(_resFilter)) return;

    CompleteBuilding();
    ClearSite();
}

void BuildableObject::CompleteBuilding() {
    // Set before the listeners run, so that a payment they cause returns early and the save below
    // records the building as built.
    _isBuilded = true;
    if (_curObject) _curObject->OnBuilded();
    OnBuildCompleted.Raise();
    Save();
    AnalyticEventsSender::OnObjectBuilded((_curTraget ? _curTraget->Object() : Object()).Name());
    After(AD_DELAY, AdShower::ShowInterstitial);
}

void BuildableObject::ClearSite() {
    for (const Ref<SceneObject>& decor : _decors) SwellAndVanish(*decor, DECOR_SCALE, DECOR_ANIM_TIME);
    // The root is switched off after the same time that the pieces take to vanish; sooner would
    // cut their animation short.
    After(DECOR_ANIM_TIME, [this] { DecorRoot().SetActive(false); });
    _disableResourceLoaderTween->Execute(false);
}

SceneObject& BuildableObject::DecorRoot() const {
    return _disableVfxTween->Object();
}

}  // namespace game
