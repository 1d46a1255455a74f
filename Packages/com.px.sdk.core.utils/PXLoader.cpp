/*
 * Sends a web request and hands its outcome to a callback. Load builds the request and starts a
 * routine on one shared component, made at the first call. The routine polls until the reply is
 * there, then turns it into a result.
 */
#include "Packages/com.px.sdk.core.utils/PXLoader.h"

#include "engine/scene/Scenes.h"

namespace px {

using namespace engine;

namespace {

// A handler that throws still yields Success, with an empty text. A failed reply does not reach
// the handler.
WWWLoaderResult ResultOf(http::Response response, const PXLoader::DownloadHandler& downloadHandler) try {
    if (!response.isSuccess)
        return {WWWLoaderResultStatus::Fail, std::move(response.error), float(response.retryAfterSeconds)};
    return {WWWLoaderResultStatus::Success,
            downloadHandler ? downloadHandler(std::move(response.body)) : std::move(response.body)};
} catch (const std::exception&) {
    // The request itself succeeded; only its text cannot be read.
    return {WWWLoaderResultStatus::Success, ""};
}

}  // namespace

void PXLoader::Load(std::string link, float breakTime, Callback callback, const std::optional<Form>& postData,
                    DownloadHandler downloadHandler, std::optional<UploadHandler> uploadHandler, http::Fields headers) {
    http::Request request{std::move(link), std::move(headers), std::move(uploadHandler), int(breakTime), LARGEST_REPLY};
    // A raw body wins over the form when both are given.
    if (postData && !request.body) request.body = http::Encode(*postData);

    if (!*instance) *instance = Scenes::Persistent().AddChild("WWWLoader").Add<PXLoader>();
    (*instance)->Run(Exchange(std::move(request), std::move(callback), std::move(downloadHandler)));
}

// Takes its arguments by value, because the routine outlives the call to Load and references would
// dangle.
Routine PXLoader::Exchange(http::Request request, Callback callback, DownloadHandler downloadHandler) {
    std::future<http::Response> outcome = http::Send(std::move(request));
    // A wait of zero seconds only polls, so the thread is not blocked.
    co_await Until([&outcome] { return outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    const WWWLoaderResult result = ResultOf(outcome.get(), downloadHandler);
    if (callback) callback(result);
}

}  // namespace px
