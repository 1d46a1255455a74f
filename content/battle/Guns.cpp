/*
 * Assembles a working gun from a row of numbers, for the player or for the pirates. AddGun joins a
 * battle trigger that notices the other side, a lead target that turns the turret, and a pool that
 * builds shells when they are needed. The gun's events drive the flash, the sound, the recoil and
 * the turret's return. The side picks the models, colours, layers, tags and flight, while damage,
 * speed, range, cooldown and scatter come from the row.
 */
#include "content/battle/Guns.h"

#include "content/Layers.h"
#include "content/Models.h"
#include "content/Palette.h"
#include "content/effects/Effects.h"
#include "content/effects/Particles.h"
#include "content/sounds/Sounds.h"
#include "core/zones/PlayerTrigger.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tween.h"
#include "presentation/screen/AffectedArea.h"
#include "ship/battle/GunLeadTarget.h"
#include "ship/battle/GunUpgrades.h"
#include "ship/battle/Projectile.h"
#include "ship/battle/SalvoGun.h"
#include "ship/battle/TrigerBattle.h"
#include "ship/units/BaseUnit.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

constexpr Color IRON = Rgb(0x2E3340);
constexpr float ELEVATION = 14;
constexpr float BARREL_LENGTH = 12;
/// A battle begins when a hull touches the trigger, but the gun's range is measured to that hull's middle.
constexpr float REACH_SHARE = 0.9f;

// The barrels run along +Z from their trunnions.
MeshBuilder AlongBarrel(MeshBuilder& mesh) {
    // Shapes are built upwards along Y, and the quarter turn lays them along +Z. The shift leaves
    // 2 of the barrel's length behind the trunnions.
    return mesh.At({0, 0, -2}, Euler(90, 0, 0));
}

void Turret(MeshBuilder& mesh) {
    // The foot lies 5 below the mesh's origin because AddTurret lifts the model by 5, which stands
    // it on the seat. The carriage does the same.
    mesh.Cylinder(UP * -5.f, 3.6f, 3.2f, palette::STEEL, 10);
    mesh.BevelBox(UP * -2.2f, {8, 5, 8.5f}, 1.6f, palette::PAPER).Cylinder({0, 2.8f, -1}, 1.7f, 0.7f, palette::GOLD);
}

void TurretBarrel(MeshBuilder& mesh) {
    AlongBarrel(mesh)
        .Lathe({}, {{1.8f, 0}, {1.8f, 7.5f}, {1.2f, 8}, {1.1f, BARREL_LENGTH + 1}}, palette::STEEL)
        .Cylinder(UP * BARREL_LENGTH, 1.6f, 2, IRON);
}

void Carriage(MeshBuilder& mesh) {
    mesh.Cylinder(UP * -5.f, 5.2f, 1.6f, IRON, 10).Taper(UP * -3.6f, {6.6f, 3.8f, 8.5f}, {6, 4.5f}, palette::WOOD);
}

// The muzzle band ends at 12.4 + 1.6 = 14 along the barrel, which is 12 from the trunnions. That
// is BARREL_LENGTH, where AddTurret puts the muzzle. The turret's barrel ends at the same place,
// so a change to one length must keep all three together.
void Cannon(MeshBuilder& mesh) {
    AlongBarrel(mesh)
        .Ball({}, 2.8f, IRON)
        .Lathe({}, {{2.8f, 0}, {1.9f, BARREL_LENGTH + 1}}, IRON)
        .Cylinder(UP * 3.5f, 2.85f, 1, palette::GOLD)
        .Cylinder(UP * (BARREL_LENGTH + 0.4f), 2.5f, 1.6f, palette::GOLD);
}

void Shot(MeshBuilder& mesh) {
    // White, so that the tint set in MakeShell gives each side its colour from one shared mesh.
    mesh.Ball({}, 3.2f, WHITE);
}

// The rim's outer radius of 0.5 makes the mark 1 across, so its scale is its width.
void ImpactMark(MeshBuilder& mesh) {
    const Color rim = WithAlpha(palette::RED, 0.95f);
    mesh.Ring({}, 0, 0.42f, WithAlpha(rim, 0.2f), WithAlpha(rim, 0.45f)).Ring({}, 0.42f, 0.5f, rim, rim);
}

AffectedArea& MakeImpactMarker(SceneObject& object) {
    auto& marker = object.Add<AffectedArea>();
    marker._zone = AddModel(object, "Zone", Shared<ImpactMark>(), {}, Material::Decal()).Object();
    marker._maxSize = 38;
    marker._ratio = 0.8f;
    return marker;
}

ParticleSystem& MakeShellSplash(SceneObject& object) {
    AddSound(object, sounds::Splash(), 0.7f);
    return AddSplash(object, 30);
}

// The pool calls this to build a shell, and shells go back to the pool afterwards. What is set
// here must therefore suit every later shot as well.
Projectile& MakeShell(SceneObject& object, Side side) {
    auto& collider = object.SetLayer(SHELL_LAYER).Add<SphereCollider>();
    collider.isBody = true;
    collider.SetRadius(3);

    const bool isPlayers = side == Side::Player;
    AddModel(object, "Shot", Shared<Shot>()).tint = isPlayers ? palette::GOLD : IRON;
    auto& trail = object.Add<TrailRenderer>();
    trail.seconds = isPlayers ? 0.18f : 0.35f;
    trail.startWidth = 5.5f;
    trail.startColor = WithAlpha(isPlayers ? Rgb(0xFFF3C4) : palette::ORANGE, 0.9f);

    auto& shell = object.Add<Projectile>();
    shell._splashTemplate = {"Shell Splash", MakeShellSplash};
    shell._markerTemplate = {"Impact Marker", MakeImpactMarker};
    // Either kind of hit ends the flight, so both hand the shell back.
    shell.OnHitInEnemy.Add(&shell, &Projectile::ReturnToPool);
    shell.OnHitInWater.Add(&shell, &Projectile::ReturnToPool);
    return shell;
}

MoveProjectile FlightOf(const GunRow& row, Side side) {
    MoveProjectile flight;
    flight._damage = row.damage;
    flight._movingSpeed = row.shellSpeed;
    // These keys trace the parabola 4t(1 - t): 0 at both ends, with slopes of 4 and -4, and a peak
    // of 1 halfway. The height of the arc is then a separate number.
    flight._movingPath = {{{0, 0, 4}, {0.5f, 1}, {1, 0, -4}}};
    flight._deltaSpeedPath = {{{0, 0.25f}, {0.5f, -0.15f}, {1, 0.15f}}};
    // Pirates lob their shells higher than the player and ask for the mark on the water, which
    // gives the player a sight of where they will land.
    flight._maxHeight = side == Side::Player ? 20 : 46;
    flight._showMeAffectedArea = side == Side::Pirates;
    return flight;
}

ParticleSystem& AddMuzzleFlash(SceneObject& muzzle) {
    ParticleSystem& smoke = AddPuff(muzzle, 20);
    smoke.burst = 5;
    smoke.direction = FORWARD;
    smoke.cone = {5, 45};
    // The flash is a layer of the smoke, so the gun's event needs only the smoke to be wired.
    particles::AddLayer(smoke, [](ParticleSystem& flash) {
        flash.material = particles::Bright();
        flash.colors = {Rgb(0xFFE46B), Rgb(0xFFB02E)};
        flash.burst = 4;
        flash.lifetime = {0.12f, 0.2f};
        flash.size = {6, 10};
        flash.speed = {20, 110};
        flash.direction = FORWARD;
        flash.cone = {0, 14};
    });
    return smoke;
}

/// Builds the gun's visible half, and gives the object that turns.
SceneObject& AddTurret(SalvoGun& gun, Side side, SceneObject& seat) {
    const bool isPlayers = side == Side::Player;
    SceneObject& turret =
        AddModel(seat, "Turret", isPlayers ? Shared<Turret>() : Shared<Carriage>(), UP * 5.f).Object();
    // The turret turns and the cradle holds the fixed tilt. A negative angle raises the muzzle.
    // Since the barrel slides inside the cradle, its recoil runs along the tilted axis.
    SceneObject& cradle = turret.AddChild("Cradle", UP * 0.5f).SetLocalEulerAngles({-ELEVATION, 0, 0});
    SceneObject& barrel = AddModel(cradle, "Barrel", isPlayers ? Shared<TurretBarrel>() : Shared<Cannon>()).Object();
    SceneObject& muzzle = cradle.AddChild("Muzzle", FORWARD * BARREL_LENGTH);

    // The muzzle hangs from the cradle and not from the barrel, so the recoil does not move the
    // point where shells start.
    gun._startPosition = muzzle;
    gun.OnFire.Add(&AddMuzzleFlash(muzzle), &ParticleSystem::Play);
    gun.OnFire.Add(&AddSound(muzzle, sounds::Cannon(), isPlayers ? 0.8f : 0.6f), &AudioSource::Play);
    // Each shot throws the barrel back by 4 at once, then lets it slide home in 0.35 seconds.
    gun.OnFire.Add(&barrel, [&barrel] { tween::LocalMove(barrel.SetLocalPosition(FORWARD * -4.f), Vec3(0), 0.35f); });
    // After a battle the turret swings back to point ahead.
    const auto swing = std::make_shared<Tween>();
    // Both handlers share one tween through the pointer. A new battle has to stop the swing home,
    // or it would fight the lead target over the turret's rotation.
    gun.OnStartBattle.Add([swing] { swing->Kill(); });
    gun.OnStopBattle.Add(&turret, [swing, &turret] {
        swing->Kill();
        *swing = tween::LocalRotate(turret, NO_ROTATION, 1).SetEase(Ease::InOutSine);
    });
    return turret;
}

TrigerBattle& AddBattleTrigger(SceneObject& object, Side side, float radius) {
    // Contacts are sought around the player only, so idle pirates cost the physics nothing.
    const bool isPlayers = side == Side::Player;
    // The layers follow the contacts set in Game.cpp: the player's sphere meets ships on the enemy
    // layer, and a pirate's sphere meets the player as any zone does.
    auto& sphere = object.SetLayer(isPlayers ? GUN_REACH_LAYER : ZONE_LAYER).Add<SphereCollider>();
    sphere.isBody = isPlayers;
    sphere.SetRadius(radius);

    auto& trigger = object.Add<TrigerBattle>();
    trigger._tagEnemy = isPlayers ? PIRATE_TAG : PlayerTrigger::PLAYER_TAG;
    trigger._timeCheckInBattle = 2;
    return trigger;
}

}  // namespace

SalvoGun& AddGun(BaseUnit& unit, Side side, const GunRow& row, GunMount mount) {
    SceneObject& object = mount.centre.AddChild("Gun");
    auto& gun = object.Add<SalvoGun>();
    gun._thisUnit = unit;
    gun._cooldawn = row.cooldown;
    gun._moveProjectile = FlightOf(row, side);
    // A single level that repeats the row, so the upgrade data and the gun's own fields agree.
    gun._gunUpgradeData = MakeAsset(GunUpgradeData{
        {{.Damage = row.damage, .Cooldawn = row.cooldown, .ShellSpeed = row.shellSpeed, .ScaleGun = 1}}});
    // A row with a range of 300 gets a trigger of radius 270, while the lead target below keeps
    // the full 300.
    gun._trigerBattle = AddBattleTrigger(object.AddChild("Battle Trigger"), side, row.range * REACH_SHARE);

    gun._pool = object.Add<ProjectilePool>();
    // The side is captured by value, because the pool may build shells long after this call has
    // returned.
    gun._pool->_template = {"Shell", [side](SceneObject& shell) -> Projectile& { return MakeShell(shell, side); }};

    gun._gunLead = object.Add<GunLeadTarget>();
    gun._gunLead->_gunTransform = AddTurret(gun, side, mount.seat);
    gun._gunLead->_speedRotation = 16;
    gun._gunLead->_sizeFireZone = row.range;
    gun._gunLead->_scatter = row.scatter;
    return gun;
}

}  // namespace content
