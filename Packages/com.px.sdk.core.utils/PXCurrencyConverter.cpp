/*
 * Downloads a table of currency rates against the euro and converts prices to US dollars through
 * it. Init sends the request, OnReply passes a successful reply to AddRates, and AddRates fills
 * currencyValues, which ConvertToUSD reads.
 */
#include "Packages/com.px.sdk.core.utils/PXCurrencyConverter.h"

#include <fmt/chrono.h>

#include "Packages/com.px.sdk.core.utils/PXJson.h"
#include "Packages/com.px.sdk.core.utils/PXLoader.h"
#include "Packages/com.px.sdk.core.utils/PXLog.h"
#include "Packages/com.px.sdk.core.utils/PXSettings.h"
#include "Packages/com.px.sdk.core.utils/PXText.h"

namespace px {

using namespace engine;

namespace {

constexpr float REQUEST_TIMEOUT = 20;

/// By the calendar: early on the day after the clocks go forward, 24 hours back is two dates back.
std::string LocalDateOfYesterday() {
    using namespace std::chrono;
    const std::tm now = fmt::localtime(std::time_t(floor<seconds>(Time::UtcNow()).time_since_epoch().count()));
    // A tm counts years from 1900 and months from 0, hence the additions.
    const year_month_day today{year(now.tm_year + 1900), month(unsigned(now.tm_mon + 1)), day(unsigned(now.tm_mday))};
    // Going through sys_days carries the step across months and years: 1 March 2023 gives 28
    // February 2023.
    const year_month_day yesterday{sys_days(today) - days(1)};
    return fmt::format("{:04}-{:02}-{:02}", int(yesterday.year()), unsigned(yesterday.month()),
                       unsigned(yesterday.day()));
}

// Works from the rate's text, so 1.08 and "1.08" in the reply give the same number.
double RateOf(const PXJson::Value& rate) {
    if (const auto number = text::Parse<double>(rate.ToText())) return *number;
    throw std::invalid_argument("A currency's rate is not a number");
}

}  // namespace

void PXCurrencyConverter::Init() {
    // The flag is set in the same step as the test, so later calls return here whatever became of
    // the first request.
    if (std::exchange(*_hasAsked, true)) return;
    const std::string date = LocalDateOfYesterday();
    PXLog::LogDebug("LOADING: CurrencyConverter for date {}", date);
    const std::string query = http::Encode({{"access_key", Settings->currencyAccessKey}, {"base", "EUR"}});
    PXLoader::Load(Settings->currencyHost + "/currency/" + date + "/?" + query, REQUEST_TIMEOUT, OnReply);
}

void PXCurrencyConverter::OnReply(const WWWLoaderResult& result) try {
    PXLog::LogDebug("{}", text::Excerpt(text::Without(result.Result, Settings->currencyAccessKey)));
    if (result.IsSuccess()) AddRates(result.Result);
} catch (const std::invalid_argument& failure) {
    // Both a bad u-escape in the JSON and a rate that is not a number throw this type, and either
    // ends in a log line.
    Log::Info("{}", failure.what());
}

void PXCurrencyConverter::AddRates(const std::string& reply) {
    const PXJson::Value value = PXJson::Deserialize(reply);
    const auto* members = value.As<PXJson::Map>();
    const auto* rates = members ? PXJson::Member<PXJson::Map>(*members, "rates") : nullptr;
    if (!rates) return;
    // A code that is already in the table keeps its rate. If a rate throws, the ones added before
    // it stay.
    for (const auto& [code, rate] : *rates) currencyValues->emplace(code, RateOf(rate));
    PXLog::LogDebug("CurrencyConverter added {0} items", currencyValues->size());
}

double PXCurrencyConverter::ConvertToUSD(const std::string& currencyCode, double price) {
    const auto from = currencyValues->find(text::Upper(currencyCode)), to = currencyValues->find("USD");
    // A rate of zero cannot be divided by, so it counts as a missing one.
    if (from == currencyValues->end() || to == currencyValues->end() || from->second == 0) return 0;
    // Through the euro: 50 units at 25 to the euro are 2 euros, and with USD at 1.1 that makes 2.2
    // dollars.
    return price / from->second * to->second;
}

}  // namespace px
