#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace engine {

/// A recipe for an object that is made at run time. It builds into the object it is given and returns the
/// component that stands for it, or, for a Template<SceneObject>, the object.
template <class T>
class Template {
public:
    Template() = default;
    Template(std::string name, std::function<T&(SceneObject&)> build)
        : _name(std::move(name)), _build(std::move(build)) {}

    explicit operator bool() const { return bool(_build); }

    /// Created and Enabled have run when this returns, if the new object is active.
    T& Instantiate(SceneObject& parent = Scenes::Persistent()) const {
        return Make(parent, [](SceneObject&) {});
    }
    /// At a pose in the world.
    T& Instantiate(Vec3 position, Quat rotation, SceneObject& parent = Scenes::Persistent()) const {
        return Make(parent, [&](SceneObject& object) { object.SetPosition(position).SetRotation(rotation); });
    }

private:
    template <class Placement>
    T& Make(SceneObject& parent, Placement place) const {
        T* made = nullptr;
        parent.Build(_name, [&](SceneObject& object) {
            made = &_build(object);
            place(object);
        });
        return *made;
    }

    std::string _name;
    std::function<T&(SceneObject&)> _build;
};

}  // namespace engine
