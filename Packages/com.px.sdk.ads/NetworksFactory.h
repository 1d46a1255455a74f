#pragma once

#include "Packages/com.px.sdk.ads/NetworkSingleton.h"
#include "Packages/com.px.sdk.core.utils/PXStructs.h"

namespace px {

class NetworksFactory {
public:
    /// The network's one wrapper of this run; null for a value that names no network.
    static NetworkSingleton* GetWrapperFor(PXStructs::AdNetwork network);
};

}  // namespace px
