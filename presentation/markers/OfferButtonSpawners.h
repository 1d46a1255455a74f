#pragma once

#include "engine/scene/Singleton.h"
#include "presentation/markers/MarkerSpawner.h"

namespace game {

/// The one spawner of a kind of offer button.
template <class Self, class Button = WorldUIPointer>
class OfferButtonSpawner : public MarkerSpawner {
public:
    static inline engine::Singleton<Self> Instance;

    // Designer data
    engine::Template<Button> _buttonTemplate;

    /// For routines to wait on.
    static bool IsReady() { return Instance && Instance->IsInited(); }

    /// Makes the button of an offer, which finds its anchor through that offer.
    void SetupPointer(engine::Component& offer) { Bind(_buttonTemplate.Instantiate(Object()), offer); }

private:
    void Created() override { Instance.Claim(static_cast<Self&>(*this)); }
};

/// Makes a GoldenChestButtonUI for each GoldenChestLogic.
class GoldenChestsWorldUIHandler : public OfferButtonSpawner<GoldenChestsWorldUIHandler> {};

/// Makes a NoMoneyBoxButtonUI for each NoMoneyBoxLogic.
class NoMoneyWorldUIHandler : public OfferButtonSpawner<NoMoneyWorldUIHandler> {};

}  // namespace game
