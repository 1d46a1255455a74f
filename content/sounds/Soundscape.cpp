/*
 * Wires sound and vibration to the world and the ship. MakeSoundscape sets up the ambient themes,
 * with a trigger wall along each edge of every theme's outline, and the click of buttons.
 * AddHarbourTheme and AddShipFeedback cover what the walls miss, by looking up the theme at the
 * ship's position when it leaves a harbour or is teleported. Trade sounds and vibrations hang on
 * events and holders of the ship, so these must exist before its feedback is added.
 */
#include "content/sounds/Soundscape.h"

#include "content/Layers.h"
#include "content/sounds/Sounds.h"
#include "content/tables/WorldTables.h"
#include "core/cargo/SpecialCargoManager.h"
#include "core/currency/CurrencyHolder.h"
#include "core/zones/PlayerTrigger.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "presentation/audio/CoinsSoundPlayer.h"
#include "presentation/audio/SoundListeners.h"
#include "presentation/audio/ThemeTriggers.h"
#include "presentation/settings/Haptics.h"
#include "presentation/settings/SettingsMenu.h"
#include "ship/health/HealthSystem.h"
#include "ship/units/PlayerUnit.h"
#include "ship/upgrades/UpgradeSystem.h"
#include "world/portals/PortalLogic.h"

namespace content {

using namespace engine;
using game::AmbientType;

namespace {

/// Trade sounds come in swarms, so they are the first to give up their channels.
constexpr int TRADE_PRIORITY = 200;

void MakeBorder(SceneObject& parent, Vec2 from, Vec2 to, AmbientType inside) {
    constexpr float THICKNESS = 60, HEIGHT = 200;
    const Vec2 middle = (from + to) / 2.f;
    // The edge turned a quarter to the left: from (0, 0) to (10, 0) it gives (0, 1). Outlines must
    // therefore run with their inside on the left, or the two themes of a border swap places.
    const Vec2 inward = Normalized(Vec2(from.y - to.y, to.x - from.x));
    SceneObject& border = parent.AddChild("Theme border", AtHeight(middle)).SetLayer(ZONE_LAYER);
    // Faces the wall inward, so that its width lies along the edge and its thickness across it.
    border.SetLocalRotation(LookRotation(AtHeight(inward)));
    border.Add<BoxCollider>().SetSize({glm::distance(from, to), HEIGHT, THICKNESS});
    // The outer theme is looked up once, at a point 60 out from the middle of the edge and 30
    // beyond the wall's face. One edge can lead to only one neighbour, so an outline needs a
    // corner where the neighbour changes.
    border.Add<game::AreaThemeTrigger>().directionList = {{1, inside}, {-1, ThemeAt(middle - inward * THICKNESS)}};
}

// Looks up the ship's position when it is called and not when it is registered, so it fits events
// that come after a move.
void PlayLocalTheme() {
    game::AmbientSoundManager::Instance->ChangeAmbientTypeTo(
        ThemeAt(Flat(game::PlayerUnit::Instance->Object().Position())));
}

template <class... Args>
void VibrateOn(Event<Args...>& event, SceneObject& object, HapticTypes type) {
    // Each call adds a component of its own, so one object can serve many events, each with its
    // own kind of vibration.
    auto& haptic = object.Add<game::ActivateHaptic>();
    haptic._androidHapticType = type;
    event.Add(&haptic, [&haptic] { haptic.Activate(); });
}

template <class Listener>
void AddListener(const Component& holder, float comingPitch, float goingPitch) {
    // Goes on the holder's own object, so each purse or hold has its own pair of pitches. What
    // leaves is a little quieter than what comes in.
    auto& listener = holder.Object().Add<Listener>();
    listener.addSettings = {.IsPlay = true, .Priority = TRADE_PRIORITY, .Volume = 0.65f, .Pitch = comingPitch};
    listener.getSettings = {.IsPlay = true, .Priority = TRADE_PRIORITY, .Volume = 0.55f, .Pitch = goingPitch};
}

void AddTradeSounds(game::PlayerUnit& ship, SceneObject& feedback) {
    auto& player = feedback.Add<game::CoinsSoundPlayer>();
    player.addSource = AddSound(feedback, sounds::Handover());
    player.getSource = AddSound(feedback, sounds::ContainerThud());
    player.clips = sounds::CoinChimes();
    ship._soundPlayer = player;

    // Octaves and fifths keep a transposed sound in key.
    AddListener<game::CoinsSoundListener>(ship.MoneyHolder(), 1, 1.5f);
    AddListener<game::CoinsSoundListener>(ship.CrystalsHolder(), 0.5f, 2);
    // 0.75 is 1.5 / 2: a fifth up and an octave down.
    AddListener<game::ContainersManagerSoundListener>(ship.ContainerManager(), 1, 0.75f);
    AddListener<game::ContainersManagerSoundListener>(ship.SpecialCargoManager(), 0.75f, 0.5f);
}

void AddVibrations(game::PlayerUnit& ship, SceneObject& feedback) {
    VibrateOn(ship.MoneyHolder().OnMoneyAdded, feedback, HapticTypes::Selection);
    VibrateOn(ship.ContainerManager().OnContainerPlaced, feedback, HapticTypes::LightImpact);
    VibrateOn(ship.ContainerManager().OnHasNoPlaces, feedback, HapticTypes::Warning);
    VibrateOn(ship.UpgradeSystem().OnUpgradeLevelChanged, feedback, HapticTypes::Success);
    VibrateOn(ship.HealthSystem().OnDamageApplied, feedback, HapticTypes::MediumImpact);
    VibrateOn(ship.HealthSystem().OnDeath, feedback, HapticTypes::Failure);
}

}  // namespace

void MakeSoundscape(SceneObject& scene) {
    SceneObject& root = scene.AddChild("Soundscape");
    root.Add<game::AppStartVolumeController>();
    root.Add<game::AmbientSoundManager>().audioList = {{AmbientType::Urban, sounds::HarbourTown()},
                                                       {AmbientType::Tropical, sounds::Tropics()},
                                                       {AmbientType::Discovery, sounds::OpenSea()}};
    for (const auto& [theme, outline] : Tables().themes) {
        // The remainder joins the last point to the first: with four points the last edge runs
        // from point 3 to point 0. An empty outline makes no borders.
        for (std::size_t i = 0; i < outline.size(); ++i)
            MakeBorder(root, outline[i], outline[(i + 1) % outline.size()], theme);
    }
    ui::Button::OnAnyClick->Add(Sounding(sounds::Click()));
    VibrateOn(*ui::Button::OnAnyClick, root, HapticTypes::Selection);
}

void AddHarbourTheme(SceneObject& basin, game::PlayerTrigger& approach) {
    basin.Add<game::AudioZoneTrigger>().type = AmbientType::Urban;
    // A ship that starts or wakes here has brought the theme of wherever it was before.
    approach.OnTriggerExitEvent.Add(PlayLocalTheme);
}

// Call this once the ship has its purses, both holds, its upgrades and its health, since the
// helpers reach into all of them.
void AddShipFeedback(game::PlayerUnit& ship) {
    SceneObject& feedback = ship.Object().AddChild("Feedback");
    AddTradeSounds(ship, feedback);
    AddVibrations(ship, feedback);
    // A ship that is carried off crosses no border.
    game::PortalLogic::onTeleported->Add(PlayLocalTheme);
}

}  // namespace content
