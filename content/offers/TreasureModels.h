#pragma once

#include "engine/render/MeshBuilder.h"

/// Chests, boxes and the tanker. Height 0 is the waterline, and a chest's front faces south.
namespace content::treasure {

/// Where a chest's lid is hinged. A lid reaches forward from its origin, and opens by turning about X.
inline constexpr engine::Vec3 HINGE{0, 22, 15};
inline constexpr float GIFT_TOP = 27;
inline constexpr engine::Vec2 TANKER_SIZE{46, 190};
inline constexpr float TANKER_DECK = 13;

void Raft(engine::MeshBuilder& mesh);
/// For a blended material.
void Foam(engine::MeshBuilder& mesh);

void WoodenChest(engine::MeshBuilder& mesh);
void WoodenLid(engine::MeshBuilder& mesh);
void GoldenChest(engine::MeshBuilder& mesh);
void GoldenLid(engine::MeshBuilder& mesh);
/// A strongbox on floats.
void RescueBox(engine::MeshBuilder& mesh);
void RescueLid(engine::MeshBuilder& mesh);

/// In a lifebuoy.
void GiftBox(engine::MeshBuilder& mesh);
void GiftLid(engine::MeshBuilder& mesh);

/// Bow along +Z.
void Tanker(engine::MeshBuilder& mesh);

}  // namespace content::treasure
