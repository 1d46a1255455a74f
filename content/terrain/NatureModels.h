#pragma once

#include "engine/render/MeshBuilder.h"

/// Plants and stones, standing on the origin. A tree is about 30 high.
namespace content::nature {

void Pine(engine::MeshBuilder& mesh);
void Oak(engine::MeshBuilder& mesh);
void Palm(engine::MeshBuilder& mesh);
void Bush(engine::MeshBuilder& mesh);
void Boulder(engine::MeshBuilder& mesh);
/// A spike of dark rock.
void Crag(engine::MeshBuilder& mesh);
void IceBlock(engine::MeshBuilder& mesh);

}  // namespace content::nature
