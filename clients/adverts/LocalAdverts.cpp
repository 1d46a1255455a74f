/*
 * Stands in for the advert networks with placeholder cards and banners. A load is noted in the
 * supply's orders and arrives half a second later, as a failure or a success according to the
 * supply. Handlers are called through CallBack, on another thread that the caller waits for, so
 * the state here is not touched by two threads at once. The supply is the client that created the
 * advert, and its fields steer what the adverts report.
 */
#include "clients/adverts/LocalAdverts.h"

#include "clients/ClientThread.h"
#include "clients/adverts/PlaceholderCard.h"
#include "engine/ui/Element.h"

namespace clients {
namespace {

using namespace engine;

constexpr float START_SECONDS = 0.2f;
constexpr float LOAD_SECONDS = 0.5f;

/// What the full-screen adverts and the banner have in common: loading, and reporting an impression.
class LocalAd : public Trackable {
protected:
    LocalAd(LocalAdSupply& supply, AdFormat format, std::string unitId, AdHandlers handlers)
        : _supply(supply), _format(format), _unitId(std::move(unitId)), _handlers(std::move(handlers)) {}

    void Order(const AdRequest& request) {
        // Noted before the outcome is known, so failed loads are listed too.
        _supply.orders.push_back({_format, _unitId, request});
        Later(LOAD_SECONDS, WhileAlive(&LocalAd::Arrive));
    }

    void ReportImpression() const {
        // Both forms are tried; CallBack skips a handler that was left empty.
        CallBack(_handlers.paid, _supply.value);
        CallBack(_handlers.impression, _supply.impressionData);
    }

    /// A destroyed advert tells nobody anything.
    template <class Ad>
    std::function<void()> WhileAlive(void (Ad::*step)()) {
        // Holds a reference that is tested when the step is due, not when it is ordered. An advert
        // destroyed during the load wait is thus skipped.
        return [ad = Ref<Ad>(static_cast<Ad*>(this)), step] {
            if (ad) (ad.Get()->*step)();
        };
    }

    virtual void Loaded() = 0;

    // Not owned: the client must outlive its adverts.
    LocalAdSupply& _supply;
    AdFormat _format;
    std::string _unitId;
    AdHandlers _handlers;

private:
    void Arrive() {
        // Read on arrival, so a change made during the wait still counts.
        if (_supply.failsToLoad) return CallBack(_handlers.failedToLoad, std::string("No fill"));
        // Comes before the handler, so that one which calls Show at once finds the advert loaded.
        Loaded();
        CallBack(_handlers.loaded);
    }
};

class LocalFullScreenAd : public FullScreenAd, public LocalAd {
public:
    LocalFullScreenAd(LocalAdSupply& supply, AdFormat format, std::string unitId, AdHandlers handlers)
        : LocalAd(supply, format, std::move(unitId), std::move(handlers)) {}

    void Load(const AdRequest& request) override { Order(request); }
    bool IsLoaded() const override { return _isLoaded; }
    std::string MediationAdapterClassName() const override { return _supply.adapterClassName; }

    void Show() override {
        // Clears the flag as it tests it, so a second Show does nothing until another load
        // arrives.
        if (!std::exchange(_isLoaded, false)) return;
        PlaceholderCard& card = PlaceholderCard::Open(_format);
        // The card is not owned by the advert, so its events go through WhileAlive as well.
        card.OnWatched.Add(WhileAlive(&LocalFullScreenAd::Reward));
        card.OnClosed.Add(WhileAlive(&LocalFullScreenAd::Close));
        ReportImpression();
    }

private:
    void Loaded() override { _isLoaded = true; }
    void Reward() { CallBack(_handlers.rewardEarned); }
    void Close() { CallBack(_handlers.closed); }

    bool _isLoaded = false;
};

class LocalBanner : public BannerView, public LocalAd {
public:
    LocalBanner(LocalAdSupply& supply, std::string unitId, BannerPosition position, AdHandlers handlers)
        : LocalAd(supply, AdFormat::Banner, std::move(unitId), std::move(handlers)), _position(position) {}
    ~LocalBanner() override {
        // Destroys the strip's parent, and the strip with it. Before the first load there is
        // nothing to remove.
        if (_strip) _strip->Object().Parent()->Destroy();
    }

    void Load(const AdRequest& request) override { Order(request); }
    void Show() override { SetShown(true); }
    void Hide() override { SetShown(false); }
    // Zero until the first load has arrived.
    float HeightInPixels() const override { return _strip ? _strip->ScreenRect().height : 0; }

private:
    void Loaded() override {
        // A repeated load keeps the strip and only reports another impression.
        if (!_strip) _strip = MakePlaceholderBanner(_position);
        // Applies a Show or Hide that came before there was a strip. A banner hidden early stays
        // hidden, yet its impression is still reported.
        SetShown(_isShown);
        ReportImpression();
    }

    void SetShown(bool isShown) {
        _isShown = isShown;
        if (_strip) _strip->Object().SetActive(isShown);
    }

    BannerPosition _position;
    // True from the start, so a banner appears on loading without a call to Show.
    bool _isShown = true;
    Ref<ui::Element> _strip;
};

}  // namespace

void LocalAdMob::Initialize(std::function<void(std::vector<AdapterStatus>)> onComplete) {
    // Answers after 0.2 s with a single adapter that is ready.
    Later(START_SECONDS, [onComplete = std::move(onComplete)] {
        CallBack(onComplete, std::vector<AdapterStatus>{{"local", "Ready", "placeholders only"}});
    });
}

std::unique_ptr<FullScreenAd> LocalAdMob::CreateAd(AdFormat format, const std::string& unitId, AdHandlers handlers) {
    return std::make_unique<LocalFullScreenAd>(*this, format, unitId, std::move(handlers));
}

std::unique_ptr<BannerView> LocalAdMob::CreateSmartBanner(const std::string& unitId, BannerPosition position,
                                                          AdHandlers handlers) {
    return std::make_unique<LocalBanner>(*this, unitId, position, std::move(handlers));
}

std::unique_ptr<FullScreenAd> LocalYandex::CreateAd(AdFormat format, const std::string& blockId, AdHandlers handlers) {
    // Passes this client as the supply, so its settings are separate from AdMob's.
    return std::make_unique<LocalFullScreenAd>(*this, format, blockId, std::move(handlers));
}

}  // namespace clients
