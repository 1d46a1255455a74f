#pragma once

#include "content/scenes/PartScene.h"

namespace content {

/// Every port of a world part, each on an object with its row's name. Where the row has city levels, that object
/// is the child of one named "<port> City".
void MakePorts(const PartScene& part);

}  // namespace content
