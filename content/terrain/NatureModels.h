#pragma once

#include "engine/render/MeshBuilder.h"

/// Plants, stones and the like, standing on the origin. A tree is about 30 high.
namespace content::nature {

void Pine(engine::MeshBuilder& mesh);
void Oak(engine::MeshBuilder& mesh);
void Palm(engine::MeshBuilder& mesh);
void Bush(engine::MeshBuilder& mesh);
void Boulder(engine::MeshBuilder& mesh);
/// A spike of dark rock.
void Crag(engine::MeshBuilder& mesh);
void Crystals(engine::MeshBuilder& mesh);
/// The ribs and the mast of a ship.
void Wreck(engine::MeshBuilder& mesh);
void IceBlock(engine::MeshBuilder& mesh);
void IceSpires(engine::MeshBuilder& mesh);
void Penguins(engine::MeshBuilder& mesh);

}  // namespace content::nature
