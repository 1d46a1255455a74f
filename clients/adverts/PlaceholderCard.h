#pragma once

#include "clients/adverts/AdvertClients.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Element;
class Image;
class Text;
}  // namespace engine::ui

namespace clients {

/// Stands where a full-screen advert would. While it is up the game's time stands still and no touch gets past it.
class PlaceholderCard : public engine::Component {
public:
    static constexpr float VIDEO_SECONDS = 5;
    /// The name of its one button, which closes an interstitial and skips a video.
    static constexpr const char* BUTTON_NAME = "CloseAdvert";

    /// A video has run to its end. It then closes by itself.
    engine::Event<> OnWatched;
    engine::Event<> OnClosed;

    static PlaceholderCard& Open(AdFormat format);

private:
    void Enabled() override;
    void Disabled() override;
    void BuildInterstitial(engine::SceneObject& panel);
    void BuildVideo(engine::SceneObject& panel);
    engine::Routine CountDown();
    void Close();

    engine::Ref<engine::ui::Image> _ring;
    engine::Ref<engine::ui::Text> _secondsLeft;
};

/// The strip that stands where a banner would, on a canvas of its own.
engine::ui::Element& MakePlaceholderBanner(BannerPosition position);

}  // namespace clients
