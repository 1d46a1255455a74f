#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// Queries and contacts among the enabled colliders.
class Physics {
public:
    /// The layer table: whether colliders on these two layers report contacts. At first no layers do.
    static void SetContact(int layerA, int layerB, bool touches = true);

    /// Replaces the contents of `found`. The pointers are good until the end of the frame.
    static void OverlapSphere(Vec3 center, float radius, LayerMask layers, std::vector<Collider*>& found);
    static bool CheckSphere(Vec3 center, float radius, LayerMask layers);

private:
    friend class Engine;
    static void ReportContacts();
};

}  // namespace engine
