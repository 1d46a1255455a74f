#pragma once

#include <map>
#include <string>

#include "engine/base/RunLocal.h"

namespace px {

struct WWWLoaderResult;

/// Turns purchase prices into US dollars, by yesterday's rates.
class PXCurrencyConverter {
public:
    /// Fetches the rates, once a run and without retrying. It does not depend on the SDK's start-up.
    static void Init();
    /// 0 when it cannot be converted, as before the rates have come.
    static double ConvertToUSD(const std::string& currencyCode, double price);

private:
    static void OnReply(const WWWLoaderResult& result);
    static void AddRates(const std::string& reply);

    /// Units of each currency to the euro.
    static inline engine::RunLocal<std::map<std::string, double>> currencyValues;
    static inline engine::RunLocal<bool> _hasAsked;
};

}  // namespace px
