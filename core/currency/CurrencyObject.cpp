/*
 * Remembers the size of a money piece's visible child, and on landing tells the listeners first
 * and then returns the piece to the buffer or hides it.
 */
#include "core/currency/CurrencyObject.h"

#include "core/currency/CurrencyBuffer.h"

namespace game {

using namespace engine;

void CurrencyObject::Created() {
    if (Object().ChildCount() > 0) startScale = Object().Child(0).LocalScale();
}

void CurrencyObject::SetChildScale(bool needScale, float scale) {
    if (Object().ChildCount() > 0) Object().Child(0).SetLocalScale(needScale ? Vec3(scale) : startScale);
}

void CurrencyObject::OnTargetArrived() {
    OnTargetArrivedEvent.Raise(*this);
    if (isAddToBuffer) {
        CurrencyBuffer::AddToBuffer(*this);
    } else {
        Object().SetActive(false);
    }
}

}  // namespace game
