/*
 * Runs the component hooks from one list per hook, and takes apart what has been doomed. A
 * component that enlists before it has started waits among the newcomers until a hook pass starts
 * it; from then on Enlist puts it straight into the lists. Leaving only blanks a slot, and the
 * next pass over that list closes the gap, so the lists can change while hooks run. Destruction is
 * put off in the same way: Doom queues, and DestroyDoomed ends and then frees.
 */
#include "engine/scene/Stage.h"

#include "engine/base/TypeName.h"
#include "engine/scene/RoutineScheduler.h"

namespace engine {

Stage::Stage() {
    _world._isActive = true;
}

std::map<std::string, int> Stage::Census() const {
    std::map<std::string, int> counts;
    // Added rather than assigned, as the census is keyed by the address of a type_info, and two
    // entries can give the same name.
    for (const auto& [type, count] : _census) counts[TypeName(*type)] += count;
    return counts;
}

void Stage::Enlist(Component& component) {
    if (!component._isStarted) {
        _newcomers.emplace_back(component);
        return;
    }
    // A second entry would overwrite the remembered slot, and Delist could then blank only one of
    // the two.
    if (std::exchange(component._isListed, true)) return;
    for (std::size_t hook = 0; hook < _lists.size(); ++hook) {
        // One bit for each hook: a _hooks of 5 enters lists 0 and 2. The slot noted for each
        // spares Delist a search.
        if (!(component._hooks >> hook & 1)) continue;
        component._listSlots[hook] = std::uint32_t(_lists[hook].members.size());
        _lists[hook].members.push_back(&component);
    }
}

void Stage::Delist(Component& component) {
    if (!std::exchange(component._isListed, false)) return;
    // Cleared without a BecameInvisible, so a component that returns while in view is told
    // BecameVisible again.
    component._isSeen = false;
    for (std::size_t hook = 0; hook < _lists.size(); ++hook) {
        if (!(component._hooks >> hook & 1)) continue;
        // Blanked, not erased: erasing would shift the later members under a running pass and make
        // their noted slots wrong.
        _lists[hook].members[component._listSlots[hook]] = nullptr;
        _lists[hook].hasGaps = true;
    }
}

void Stage::StartNewcomers() {
    // The list grows while it is walked.
    for (std::size_t i = 0; i < _newcomers.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Component* component = _newcomers[i].Get();
        // A newcomer may have been destroyed or switched off since it enlisted, or be listed
        // twice. One that is switched off is dropped here and has to enlist again.
        if (!component || !component->_isRunning || component->_isStarted) continue;
        // Set before Enlist, which would otherwise put the component back among the newcomers, and
        // this walk would never end.
        component->_isStarted = true;
        Enlist(*component);
        component->Call("Started", [component] { component->Started(); });
    }
    _newcomers.clear();
}

template <class Action>
void Stage::CallEach(Component::Hook hook, const char* name, Action action) {
    StartNewcomers();
    CallList& list = _lists[hook];
    if (std::exchange(list.hasGaps, false)) {
        std::erase(list.members, nullptr);
        // Slots follow the members that moved: of A, gap, C, C goes from slot 2 to slot 1.
        for (std::uint32_t slot = 0; slot < list.members.size(); ++slot) list.members[slot]->_listSlots[hook] = slot;
    }
    // The count is fixed at the start, so what enlists during the pass waits for the next one.
    // Each slot is read only when its turn comes, which skips those that have left meanwhile.
    for (std::size_t slot = 0, count = list.members.size(); slot < count; ++slot) {
        if (Component* component = list.members[slot]) component->Call(name, [&] { action(*component); });
    }
}

template <class Action>
void Stage::Broadcast(const char* name, Action action) {
    for (Component* component : ComponentsWithin(_world, Search::ActiveOnly)) {
        // Asked at the moment of the call, since an earlier component's action may have switched
        // this one off.
        if (component->_isRunning) component->Call(name, [&] { action(*component); });
    }
}

std::vector<Component*> Stage::ComponentsWithin(const SceneObject& object, Search search) const {
    std::vector<Component*> components;
    object.VisitComponents(search, [&](Component* component) { components.push_back(component); });
    return components;
}

void Stage::RunPhysicsStep() {
    CallEach(Component::PHYSICS_STEP, "PhysicsStep", [](Component& component) { component.PhysicsStep(); });
}

void Stage::RunFrame() {
    CallEach(Component::FRAME, "Frame", [](Component& component) { component.Frame(); });
}

void Stage::RunAfterFrame() {
    CallEach(Component::AFTER_FRAME, "AfterFrame", [](Component& component) { component.AfterFrame(); });
}

void Stage::RunVisibility(const std::function<bool(const SceneObject&)>& isInView) {
    CallEach(Component::VISIBILITY, "a visibility call", [&](Component& component) {
        const bool isSeen = isInView(component.Object());
        // Only a change is told: unseen, seen, seen, unseen gives one BecameVisible and one
        // BecameInvisible.
        if (std::exchange(component._isSeen, isSeen) == isSeen) return;
        isSeen ? component.BecameVisible() : component.BecameInvisible();
    });
}

void Stage::TellContact(SceneObject& object, Contact contact, Collider& other) {
    for (std::size_t i = 0, count = object._components.size(); i < count; ++i) {
        Component& component = *object._components[i];
        if (!component._isRunning) continue;
        component.Call("a trigger contact", [&] {
            switch (contact) {
                case Contact::Entered: return component.TriggerEntered(other);
                case Contact::Stayed: return component.TriggerStayed(other);
                case Contact::Exited: return component.TriggerExited(other);
            }
        });
    }
}

void Stage::TellFocus(bool hasFocus) {
    if (!hasFocus) Broadcast("LandFlights", [](Component& component) { component.LandFlights(); });
    Broadcast("FocusChanged", [=](Component& component) { component.FocusChanged(hasFocus); });
    Broadcast("PauseChanged", [=](Component& component) { component.PauseChanged(!hasFocus); });
}

void Stage::DestroyDoomed() {
    // Ending a component may doom more, which lands in the emptied queues and is handled in
    // another round.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        const auto objects = std::exchange(_doomedObjects, {});
        const auto components = std::exchange(_doomedComponents, {});
        // Everything in the round is ended before anything is freed, so an End can still reach the
        // others that go with it.
        for (const auto& component : components) {
            if (component) component->End();
        }
        for (const auto& object : objects) {
            if (!object) continue;
            for (Component* component : ComponentsWithin(*object, Search::IncludeInactive)) component->End();
        }

        Routines->Sweep();
        for (const auto& component : components) {
            if (!component) continue;
            std::erase_if(component->Object()._components,
                          [doomed = component.Get()](const auto& each) { return each.get() == doomed; });
        }
        for (const auto& object : objects) {
            if (object) object->Detach();
        }
    }
}

void Stage::Close() {
    // Each component hears of the end while its object is still active, as on a phone.
    for (bool anyWasRunning = true; std::exchange(anyWasRunning, false);) {
        for (Component* component : ComponentsWithin(_world, Search::IncludeInactive)) {
            anyWasRunning |= component->_isRunning;
            component->_isDoomed = true;
            component->CatchUp();
        }
    }
    for (Component* component : ComponentsWithin(_world, Search::IncludeInactive)) component->End();
    Routines->Clear();
    // The lists hold plain pointers, so they are emptied before the components are freed with the
    // world's children.
    _lists = {};
    _world._children.clear();
}

}  // namespace engine
