/*
 * Owns one wrapper per network and lends out pointers to them, so callers must not delete what
 * they get.
 */
#include "Packages/com.px.sdk.ads/NetworksFactory.h"

#include "Packages/com.px.sdk.ads/AdmobNetwork.h"
#include "Packages/com.px.sdk.ads/DummyNetwork.h"
#include "Packages/com.px.sdk.ads/YandexNetwork.h"

namespace px {
namespace {

engine::RunLocal<DummyNetwork> dummy;
engine::RunLocal<AdmobNetwork> admob;
engine::RunLocal<YandexNetwork> yandex;

}  // namespace

NetworkSingleton* NetworksFactory::GetWrapperFor(PXStructs::AdNetwork network) {
    switch (network) {
        case PXStructs::AdNetwork::Dummy: return &*dummy;
        case PXStructs::AdNetwork::Admob: return &*admob;
        case PXStructs::AdNetwork::Yandex: return &*yandex;
    }
    // Reached by a value outside the enumerators; PXAds skips such a network.
    return nullptr;
}

}  // namespace px
