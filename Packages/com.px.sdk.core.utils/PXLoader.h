#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/RunLocal.h"
#include "engine/net/Http.h"
#include "engine/scene/Component.h"

namespace px {

enum class WWWLoaderResultStatus { Success, Fail };

struct WWWLoaderResult {
    WWWLoaderResultStatus Status = WWWLoaderResultStatus::Fail;
    /// The reply's body, or what went wrong.
    std::string Result;
    /// Seconds the server asked to be left alone after a failure; 0 when it did not say.
    float RetryAfter = 0;

    bool IsSuccess() const { return Status == WWWLoaderResultStatus::Success; }
};

/// Makes the SDK's web requests.
class PXLoader : public engine::Component {
public:
    using Callback = std::function<void(const WWWLoaderResult&)>;
    using Form = engine::http::Fields;
    /// Takes the body of a successful reply, and returns the text of the result.
    using DownloadHandler = std::function<std::string(std::string body)>;
    /// A raw body, sent in place of the form. Its type is for the headers to say.
    using UploadHandler = std::string;

    /// A GET, or with something to send a POST. The time-out is the whole seconds of `breakTime`.
    /// The callback comes exactly once, on the main thread and on a later frame. Only a 2xx reply is a success, and
    /// none of the SDK's services needs a reply as long as `LARGEST_REPLY`: a longer one fails.
    static constexpr std::size_t LARGEST_REPLY = std::size_t(64) << 10;

    static void Load(std::string link, float breakTime, Callback callback = {},
                     const std::optional<Form>& postData = {}, DownloadHandler downloadHandler = {},
                     std::optional<UploadHandler> uploadHandler = {}, engine::http::Fields headers = {});

private:
    static engine::Routine Exchange(engine::http::Request request, Callback callback, DownloadHandler downloadHandler);

    static inline engine::RunLocal<engine::Ref<PXLoader>> instance;
};

}  // namespace px
