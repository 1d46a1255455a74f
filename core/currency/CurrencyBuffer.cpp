/*
 * Hands out flying money from one pool per currency, with a template to make new objects from. The
 * tables are static and filled in Created, so that has to run before the first request.
 */
#include "core/currency/CurrencyBuffer.h"

namespace game {

using namespace engine;

void CurrencyBuffer::Created() {
    *currencyObjects = {pairs.begin(), pairs.end()};
    buffer->clear();
    *parent = Object();
}

Ref<CurrencyObject> CurrencyBuffer::GetFromBuffer(CurrencyType type) {
    if (!currencyObjects->contains(type)) return {};
    return (*buffer)[type].TakeOr(
        [type]() -> CurrencyObject& { return currencyObjects->at(type).Instantiate(**parent); });
}

void CurrencyBuffer::AddToBuffer(CurrencyObject& currency) {
    // Money without a pool is switched off as well and simply stays inactive.
    currency.Object().SetActive(false);
    if (currencyObjects->contains(currency.Type())) (*buffer)[currency.Type()].Put(currency);
}

}  // namespace game
