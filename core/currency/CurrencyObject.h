#pragma once

#include "core/currency/CurrencyType.h"
#include "core/transfer/Moveable.h"

namespace game {

/// An amount of money in flight. Its first child is what is seen of it.
class CurrencyObject : public engine::Component, public IMoveableObject {
public:
    // Designer data
    CurrencyType type = CurrencyType::Coin;
    /// Whether it goes back to the pool after landing.
    bool isAddToBuffer = true;

    /// Set before each flight.
    int Cost = 0;

    engine::Event<CurrencyObject&> OnTargetArrivedEvent;

    CurrencyType Type() const { return type; }
    /// Without `needScale`, back to the size it was made in.
    void SetChildScale(bool needScale, float scale);

    void OnStartMoving() override { Object().SetActive(true); }
    void OnTargetArrived() override;
    engine::SceneObject& GetTransform() override { return Object(); }

private:
    void Created() override;

    engine::Vec3 startScale{1};
};

}  // namespace game
