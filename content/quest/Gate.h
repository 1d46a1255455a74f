#pragma once

namespace content {

struct GateRow;
struct PartScene;

/// The crystal gate with its reveal, the signpost to it, and the borders of the continents on either side.
void MakeGate(const PartScene& part, const GateRow& row);

}  // namespace content
