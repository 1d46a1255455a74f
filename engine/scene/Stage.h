#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/RunLocal.h"
#include "engine/scene/Component.h"

namespace engine {

/// Owns the scenes and calls the hooks of their components. For the engine's own use.
class Stage {
public:
    enum class Contact { Entered, Stayed, Exited };

    Stage();

    /// The owner of the scenes.
    SceneObject& World() { return _world; }
    /// How many components of each class have been created in this run.
    std::map<std::string, int> Census() const;

    void RunPhysicsStep();
    void RunFrame();
    void RunAfterFrame();
    void RunVisibility(const std::function<bool(const SceneObject&)>& isInView);
    void TellContact(SceneObject& object, Contact contact, Collider& other);
    void TellFocus(bool hasFocus);
    void DestroyDoomed();
    /// Disables everything, then destroys everything, and only then frees it.
    void Close();

    void CountCreated(const Component& component) { ++_census[&typeid(component)]; }
    void Enlist(Component& component);
    void Delist(Component& component);
    void Doom(SceneObject& object) { _doomedObjects.emplace_back(object); }
    void Doom(Component& component) { _doomedComponents.emplace_back(component); }

private:
    /// The components to call for one hook, in the order they came. One that leaves leaves a gap until the next pass.
    struct CallList {
        std::vector<Component*> members;
        bool hasGaps = false;
    };

    void StartNewcomers();
    template <class Action>
    void CallEach(Component::Hook hook, const char* name, Action action);
    template <class Action>
    void Broadcast(const char* name, Action action);
    std::vector<Component*> ComponentsWithin(const SceneObject& object, Search search) const;

    SceneObject _world{"World"};
    std::array<CallList, Component::LISTED_HOOKS> _lists;
    std::vector<Ref<Component>> _newcomers;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::unordered_map<const std::type_info*, int> _census;
};

inline RunLocal<Stage> TheStage;

}  // namespace engine
