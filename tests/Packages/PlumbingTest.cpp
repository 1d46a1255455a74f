/*
 * Exercises the SDK's plumbing: the executor's queue, the log's level filter, the web loader and
 * the currency converter. The web tests talk to a loopback server owned by their fixture: a test
 * sets the answers first, starts the call, waits, and then looks at the result or at what the
 * server received. Replies come back later through callbacks, which Fetch turns into a plain
 * return value.
 */
#include <cstdlib>
#include <optional>

#include <fmt/format.h>

#include "Packages/com.px.sdk.core.utils/PXCurrencyConverter.h"
#include "Packages/com.px.sdk.core.utils/PXExecutor.h"
#include "Packages/com.px.sdk.core.utils/PXLoader.h"
#include "Packages/com.px.sdk.core.utils/PXLog.h"
#include "tests/Packages/LoopbackServer.h"
#include "tests/Packages/SdkTest.h"

namespace px {
namespace {

using namespace engine;
using testing::ElementsAre;

using Executor = test::SdkTest;

TEST_F(Executor, KeepsPostingOrderAndCountsRealTime) {
    // With a scale of 0 the scaled time stands still, so 'L' can run later only if its delay
    // counts real time.
    Time::SetScale(0);
    std::string order;
    PXExecutor::Execute([&] { order += 'L'; }, 1);
    // The inner post is made while the queue is already running, so 'c' lands behind 'a' and 'b'.
    PXExecutor::Execute([&] { PXExecutor::Execute([&] { order += 'c'; }); });
    PXExecutor::Execute([&] { order += 'a'; });
    PXExecutor::Execute({});
    PXExecutor::Execute([&] { order += 'b'; });
    EXPECT_EQ(order, "");
    // 0.95 s falls short of the delay of 1 s; the 0.1 s below brings it to 1.05 s.
    Advance(0.95);
    EXPECT_EQ(order, "abc");
    Advance(0.1);
    EXPECT_EQ(order, "abcL");
}

TEST_F(Executor, RunsOnTheMainThreadWhatOthersPostDuringFrames) {
    constexpr int THREADS = 4, POSTS = 500;
    PXExecutor::Instance();
    int ranOnMain = 0;
    // A post run on another thread adds 0, so the sum would stay below 4 * 500 = 2000 and the wait
    // below would fail.
    const auto count = [&, main = std::this_thread::get_id()] { ranOnMain += std::this_thread::get_id() == main; };
    // Each jthread joins when destroyed, and this vector goes before count and ranOnMain, which
    // were declared earlier.
    std::vector<std::jthread> posters;
    for (int thread = 0; thread < THREADS; ++thread) {
        posters.emplace_back([&] {
            for (int post = 0; post < POSTS; ++post) PXExecutor::Execute(count);
        });
    }
    EXPECT_TRUE(AwaitNetwork([&] { return ranOnMain == THREADS * POSTS; }));
}

using SdkLog = test::SdkTest;

TEST_F(SdkLog, FiltersByLevel) {
    // None has to silence even errors: one let through would put a third line in the log.
    for (const auto level : {PXStructs::LogLevel::None, PXStructs::LogLevel::Info}) {
        PXLog::SetLogLevel(level);
        PXLog::LogError("error");
        PXLog::LogInfo("info");
        PXLog::LogDebug("debug");
    }
    EXPECT_THAT(log, ElementsAre("PXSdk: error", "PXSdk: info"));
    EXPECT_THAT(TakeErrors(), ElementsAre("PXSdk: error"));
}

class Web : public test::SdkTest {
protected:
    // Turns the callback into a return value. Whatever follows the link and the time limit is
    // handed to Load after the callback.
    template <class... Rest>
    WWWLoaderResult Fetch(const std::string& link, float breakTime = 20, Rest... rest) {
        std::optional<WWWLoaderResult> outcome;
        PXLoader::Load(
            link, breakTime, [&](const WWWLoaderResult& result) { outcome = result; }, rest...);
        EXPECT_FALSE(outcome) << "Answered inside the call";
        AwaitNetwork([&] { return outcome.has_value(); });
        // Throws when no answer came, so a test cannot go on with an empty outcome.
        return outcome.value();
    }

    test::LoopbackServer server;
};

TEST_F(Web, AFormAndItsHeadersArriveAsTheyWereGiven) {
    server.Answer("/form", 200, "thanks");
    const PXLoader::Form form{{"text", "a&b=c +%é\n"}};
    // The line break would start a second header if it were sent as it stands.
    const http::Fields headers{{"X-One", "1\r\nX-Smuggled: 2"}};
    const auto result = Fetch(
        server.Url("/form"), 20, form, [](std::string body) { return body + "!"; }, std::nullopt, headers);

    EXPECT_TRUE(result.IsSuccess());
    EXPECT_EQ(result.Result, "thanks!");
    const auto request = server.Received("/form").at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.fields.at("text"), "a&b=c +%é\n");
    EXPECT_TRUE(request.headers.contains("X-One"));
    EXPECT_FALSE(request.headers.contains("X-Smuggled"));
}

TEST_F(Web, ErrorsOtherProtocolsAndSilenceAllFail) {
    EXPECT_EQ(Fetch(server.Url("/absent")).Result, "HTTP 404");
    for (const std::string& link : {server.Url("/absent"), std::string("/json"), std::string("file:///etc/passwd")}) {
        EXPECT_FALSE(Fetch(link).IsSuccess()) << link;
    }
    // The path has an answer, so only the stalling can make this request fail.
    server.Answer("/slow", 200);
    server.SetStalling(true);
    EXPECT_EQ(Fetch(server.Url("/slow"), 1.9f).Result, "Timeout was reached");
}

TEST_F(Web, OnlyAWhole2xxReplyIsASuccess) {
    // 2 MiB, 32 times the limit of 65536 bytes.
    const std::string tooLong(std::size_t(2) << 20, 'x');
    using Reply = test::LoopbackServer::Reply;
    server.Answer("/fine", 200, "fine");
    server.Answer("/moved", Reply{.status = 308, .headers = {{"Location", server.Url("/fine")}}});
    server.Answer("/nowhere", Reply{.status = 302});
    server.Answer("/unchanged", Reply{.status = 304});
    server.Answer("/loop", Reply{.status = 302, .headers = {{"Location", server.Url("/loop")}}});
    server.Answer("/long", 200, tooLong);
    // Without a length to look at beforehand, the limit has to hold while the body is being read.
    server.Answer("/streamed", Reply{.body = tooLong, .isChunked = true});
    const std::pair<const char*, const char*> cases[] = {
        {"/moved", "fine"},
        {"/nowhere", "HTTP 302"},
        {"/unchanged", "HTTP 304"},
        {"/loop", "Number of redirects hit maximum amount"},
        {"/long", "Reply longer than 65536 bytes"},
        {"/streamed", "Reply longer than 65536 bytes"},
    };
    for (const auto& [path, result] : cases) {
        const WWWLoaderResult outcome = Fetch(server.Url(path));
        EXPECT_EQ(outcome.IsSuccess(), path == std::string("/moved")) << path;
        // Cut to 64 characters, so that a long body let through by mistake does not flood the
        // test's output.
        EXPECT_EQ(outcome.Result.substr(0, 64), result) << path;
    }
}

TEST_F(Web, TheConverterFetchesYesterdaysRatesAndKeepsItsKeyOutOfTheLog) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // Noon on 1 March of a leap year, so yesterday is 29 February; a request for another date
    // would get 404.
    options.now = std::chrono::sys_days(std::chrono::March / 1 / 2028) + std::chrono::hours(12);
    run.emplace(options);
    const std::string key = Settings->currencyAccessKey = "0123456789abcdef0123456789abcdef";
    // The key in other cases, to show that masking it in the log does not depend on upper or lower
    // case.
    const std::string shouted = "0123456789ABCDEF0123456789ABCDEF", mixed = "0123456789AbCdEf0123456789aBcDeF";
    Settings->currencyHost = server.Url();
    server.Answer("/currency/2028-02-29/", 200,
                  R"({"key":")" + key + R"(","echo":")" + shouted + mixed +
                      R"(","rates":{"EUR":1,"USD":1.1,"RUB":100,"BTC":1e-5,"NIL":0}})");
    PXLog::SetLogLevel(PXStructs::LogLevel::Debug);

    PXCurrencyConverter::Init();
    EXPECT_EQ(PXCurrencyConverter::ConvertToUSD("RUB", 1000), 0);
    ASSERT_TRUE(AwaitNetwork([&] { return Logged("CurrencyConverter added 5 items"); }));

    EXPECT_THAT(server.Received("/currency/2028-02-29/").at(0).fields,
                ElementsAre(testing::Pair("access_key", key), testing::Pair("base", "EUR")));
    // Rates are per euro: 1000 / 100 * 1.1 = 11, and for BTC 1 / 0.00001 * 1.1 = 110000. A rate of
    // 0 or an unknown currency gives 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(PXCurrencyConverter::ConvertToUSD("rub", 1000), 11);
    EXPECT_DOUBLE_EQ(PXCurrencyConverter::ConvertToUSD("BTC", 1), 110'000);
    EXPECT_EQ(PXCurrencyConverter::ConvertToUSD("NIL", 1), 0);
    EXPECT_EQ(PXCurrencyConverter::ConvertToUSD("JPY", 1), 0);
    // The echo held the key twice in a row, hence six asterisks.
    EXPECT_EQ(Logged(R"({"key":"***","echo":"******","rates")"), 1);
    for (const std::string& quoted : {key, shouted, mixed}) EXPECT_EQ(Logged(quoted), 0) << quoted;
}

TEST_F(Web, TheConverterAsksForYesterdayByTheLocalCalendar) {
    using namespace std::chrono;
    struct Case {
        const char* zone;
        sys_seconds now;
        const char* date;
    };
    // New York's clocks go forward in the night to 2027-03-14 and back in the night to 2027-11-07.
    constexpr const char* NEW_YORK = "EST5EDT,M3.2.0,M11.1.0";
    // At 04:30 UTC on 15 March New York has 00:30, and 24 hours earlier it was 23:30 on the 13th,
    // because the 14th lasted 23 hours. Yesterday must therefore come from the calendar date, not
    // from subtracting a day's length.
    const Case cases[] = {
        {NEW_YORK, sys_days(2027y / March / 15) + 4h + 30min, "2027-03-14"},
        {NEW_YORK, sys_days(2027y / November / 8) + 5h + 30min, "2027-11-07"},
        {NEW_YORK, sys_days(2027y / January / 1) + 4h + 59min, "2026-12-30"},
        {"JST-9", sys_days(2027y / January / 1) + 15h, "2027-01-01"},
        {"UTC0", sys_days(2028y / March / 1) + 23h + 59min, "2028-02-29"},
    };
    const char* setZone = std::getenv("TZ");
    // Copied, because the setenv calls below may invalidate the pointer that getenv returned.
    const std::optional<std::string> oldZone = setZone ? std::optional<std::string>(setZone) : std::nullopt;
    for (const Case& sample : cases) {
        ::setenv("TZ", sample.zone, 1);
        ::tzset();
        options.now = sample.now;
        run.emplace(options);
        Settings->currencyHost = server.Url();
        const std::string path = fmt::format("/currency/{}/", sample.date);
        server.Answer(path, 200, "{}");

        PXCurrencyConverter::Init();
        EXPECT_TRUE(AwaitNetwork([&] { return !server.Received(path).empty(); }))
            << sample.zone << " at " << sample.now.time_since_epoch().count();
    }
    oldZone ? ::setenv("TZ", oldZone->c_str(), 1) : ::unsetenv("TZ");
    ::tzset();
}

}  // namespace
}  // namespace px
