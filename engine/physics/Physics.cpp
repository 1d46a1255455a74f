/*
 * Keeps the enabled colliders in lists by layer, answers sphere queries and reports contacts to
 * the stage. Colliders enter and leave through Enabled and Disabled; Moved only marks a shape
 * stale, and the next query of that layer recomputes it. ReportContacts compares the pairs
 * touching now with those kept from its last call to tell entering, staying and leaving apart.
 */
#include "engine/physics/Physics.h"

#include <array>
#include <bit>

#include "engine/scene/Stage.h"

namespace engine {

/// The enabled colliders by layer, with their shapes kept for as long as they stand still.
class PhysicsWorld {
public:
    // For each layer, the layers its bodies look for contacts in. All start empty, so nothing
    // touches until SetContact allows it.
    std::array<LayerMask, 32> contactTable{};

    void Add(Collider& collider) {
        // Remembered, so that Remove finds the right list even if the object's layer has changed
        // since.
        collider._layer = collider.Object().Layer();
        Layer& layer = LayerOf(collider);
        collider._slot = layer.entries.size();
        layer.entries.push_back({&collider});
        layer.bounds.emplace_back();
        layer.hasStale = true;
        // `isBody` is read only here; a later change counts from the next time the collider is
        // enabled.
        if (collider.isBody) _bodies.push_back(&collider);
    }

    void Remove(Collider& collider) {
        Layer& layer = LayerOf(collider);
        // The last entry fills the gap, which keeps removal cheap but changes the order. Entries
        // and bounds must move together, as they share slot numbers.
        layer.entries.back().collider->_slot = collider._slot;
        layer.entries[collider._slot] = layer.entries.back();
        layer.bounds[collider._slot] = layer.bounds.back();
        layer.entries.pop_back();
        layer.bounds.pop_back();
        collider._layer = -1;

        std::erase(_bodies, &collider);
        for (Contact& contact : _contacts) {
            // Blanked, not erased, because ReportContacts may be walking the list by index. A
            // blank contact tells nobody, so switching a collider off brings no Exited.
            if (contact.body == &collider || contact.other == &collider) contact = {};
        }
    }

    void MarkStale(const Collider& collider) {
        // A collider that is not enabled has no slot; its shape is computed when it is added and
        // next queried.
        if (collider._layer < 0) return;
        LayerOf(collider).entries[collider._slot].isStale = true;
        LayerOf(collider).hasStale = true;
    }

    template <class Visitor>
    void VisitOverlapping(const Shape& shape, LayerMask layers, Visitor visit) {
        const Bounds reach = shape.WorldBounds();
        // Each step clears the lowest set bit: mask 1010 visits layer 1, then layer 3.
        for (; layers; layers &= layers - 1) {
            Layer& layer = _layers[std::size_t(std::countr_zero(layers))];
            Refresh(layer);
            for (std::size_t slot = 0; slot < layer.bounds.size(); ++slot) {
                // The cheap bounds test comes first and spares most exact ones. The visitor must
                // not add or remove colliders, as that changes the lists being walked.
                if (layer.bounds[slot].Overlaps(reach) && layer.entries[slot].shape.Overlaps(shape))
                    visit(*layer.entries[slot].collider);
            }
        }
    }

    void ReportContacts() {
        // FindContacts appends new pairs, so an index below this is an old contact. If A and B
        // touched before and B and C do now, the calls are A Exited, B Stayed, C Entered.
        const std::size_t known = _contacts.size();
        FindContacts();
        // Leaving one zone comes before entering the next. A listener may switch colliders off, which blanks contacts.
        for (std::size_t i = 0; i < known; ++i) {
            if (!_contacts[i].isTouching) Tell(i, Stage::Contact::Exited);
        }
        for (std::size_t i = 0; i < _contacts.size(); ++i) {
            if (_contacts[i].isTouching) Tell(i, i < known ? Stage::Contact::Stayed : Stage::Contact::Entered);
        }
        std::erase_if(_contacts, [](Contact& contact) { return !contact.isTouching; });
    }

private:
    struct Entry {
        Collider* collider = nullptr;
        Shape shape;
        bool isStale = true;
    };
    struct Layer {
        std::vector<Entry> entries;
        /// Apart from the entries, so that a query runs through little memory.
        std::vector<Bounds> bounds;
        bool hasStale = false;
    };
    struct Contact {
        Collider* body = nullptr;
        Collider* other = nullptr;
        bool isTouching = false;
    };

    Layer& LayerOf(const Collider& collider) { return _layers[std::size_t(collider._layer)]; }

    static void Refresh(Layer& layer) {
        // Lets a query skip the whole layer when nothing in it has changed.
        if (!std::exchange(layer.hasStale, false)) return;
        for (std::size_t slot = 0; slot < layer.entries.size(); ++slot) {
            Entry& entry = layer.entries[slot];
            if (!std::exchange(entry.isStale, false)) continue;
            entry.shape = entry.collider->WorldShape();
            layer.bounds[slot] = entry.shape.WorldBounds();
        }
    }

    void FindContacts() {
        for (Contact& contact : _contacts) contact.isTouching = false;
        for (Collider* body : _bodies) {
            VisitOverlapping(body->WorldShape(), contactTable[std::size_t(body->_layer)], [&](Collider& other) {
                // Colliders of one object never touch each other, which also rules out the body
                // itself. The reference is used at once, before another new contact can move the
                // list.
                if (&other.Object() != &body->Object()) ContactBetween(*body, other).isTouching = true;
            });
        }
    }

    Contact& ContactBetween(Collider& a, Collider& b) {
        const auto found = std::ranges::find_if(_contacts, [&](const Contact& contact) {
            // Either order matches, so two bodies that find each other share one contact instead
            // of being reported twice.
            return (contact.body == &a && contact.other == &b) || (contact.body == &b && contact.other == &a);
        });
        return found != _contacts.end() ? *found : _contacts.emplace_back(Contact{&a, &b});
    }

    void Tell(std::size_t index, Stage::Contact kind) {
        // A copy, since the first listener may switch a collider off and blank the entry before
        // the second object is told.
        const Contact contact = _contacts[index];
        if (!contact.body) return;
        TheStage->TellContact(contact.other->Object(), kind, *contact.body);
        TheStage->TellContact(contact.body->Object(), kind, *contact.other);
    }

    std::array<Layer, 32> _layers;
    std::vector<Collider*> _bodies;
    std::vector<Contact> _contacts;
};

namespace {

RunLocal<PhysicsWorld> world;

}  // namespace

void Collider::Enabled() {
    world->Add(*this);
}

void Collider::Disabled() {
    world->Remove(*this);
}

void Collider::Moved() {
    world->MarkStale(*this);
}

void Physics::SetContact(int layerA, int layerB, bool touches) {
    // Both directions are set, so it does not matter which of the two layers holds the body.
    for (const auto& [layer, other] : {std::pair(layerA, layerB), std::pair(layerB, layerA)}) {
        // A layer outside 0 to 31 throws here.
        LayerMask& mask = world->contactTable.at(std::size_t(layer));
        mask = touches ? mask | MaskOf(other) : mask & ~MaskOf(other);
    }
}

void Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers, std::vector<Collider*>& found) {
    // The caller's list is replaced, not added to, and can be reused between queries. Results come
    // by rising layer, and within a layer in slot order, which removals change.
    found.clear();
    world->VisitOverlapping(Shape::Sphere(center, radius), layers,
                            [&](Collider& collider) { found.push_back(&collider); });
}

bool Physics::CheckSphere(Vec3 center, float radius, LayerMask layers) {
    bool isHit = false;
    world->VisitOverlapping(Shape::Sphere(center, radius), layers, [&](Collider&) { isHit = true; });
    return isHit;
}

void Physics::ReportContacts() {
    world->ReportContacts();
}

}  // namespace engine
