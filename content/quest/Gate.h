#pragma once

namespace content {

struct GateRow;
struct PartScene;
struct Site;

/// The crystal gate with its reveal, and the borders of the continents on either side.
void MakeGate(const PartScene& part, const GateRow& row);
void MakeSignpost(const PartScene& part, const Site& site);

}  // namespace content
