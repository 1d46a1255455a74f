#pragma once

#include "engine/base/Asset.h"

namespace game {
class ArtifactsContainer;
class PlayerUnit;
}  // namespace game

namespace content {

struct ArtifactRow;
struct KeeperRow;
struct PartScene;

/// The artifacts of all world parts, made once a run.
const engine::Asset<game::ArtifactsContainer>& Artifacts();

/// Gives a ship that has its hull the navigation arrow, and a place on the bow for an artifact.
void AddArrowAndArtifactHold(game::PlayerUnit& ship);
/// A hidden arrow keeps its target.
void ShowArrow(game::PlayerUnit& ship, bool isShown);

void MakeShrine(const PartScene& part, const ArtifactRow& row);
void MakeKeeper(const PartScene& part, const KeeperRow& row);

}  // namespace content
