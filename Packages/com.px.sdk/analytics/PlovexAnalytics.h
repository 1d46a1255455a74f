#pragma once

#include "Packages/com.px.sdk.core.utils/PXText.h"
#include "Packages/com.px.sdk/analytics/AbstractAnalytics.h"
#include "Packages/com.px.sdk/analytics/Backoff.h"
#include "Packages/com.px.sdk/analytics/PlovexEvent.h"

namespace px {

struct WWWLoaderResult;

/// Reports installs and launches to the publisher's install tracker: all stored records in one request, at the
/// start and at every pause, once the install referrer is known. Delivery is at least once. After a failure the
/// tracker is left alone for a while, and then tried again.
class PlovexAnalytics : public AbstractAnalytics {
public:
    using AbstractAnalytics::SendEvent;

    PXStructs::AnalyticNetwork GetType() const override { return PXStructs::AnalyticNetwork::Plovex; }
    void Init() override;
    /// The tracker takes no properties. The record is stored at once, and waits for the next pause.
    void SendEvent(const std::string& name, const Properties& properties) override;
    void OnPause(bool status) override;

private:
    void Load();
    void Save() const;
    void Flush();
    void OnPosted(const WWWLoaderResult& result);

    std::string serverUrl;
    PlovexEvents events;
    std::string _sessionId = text::NewGuid();
    int _versionCode = 0;
    Backoff _backoff;
};

}  // namespace px
