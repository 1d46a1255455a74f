#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class Component;

/// One bit for each of the 32 layers that cameras and physics tell apart.
using LayerMask = std::uint32_t;
inline constexpr LayerMask ALL_LAYERS = ~0u;
template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return ((1u << int(layers)) | ...);
}

/// Whether a search looks at objects that are switched off.
enum class Search { ActiveOnly, IncludeInactive };

/// A named node of a scene: a pose, children and components. It owns both.
class SceneObject : public Trackable {
public:
    using Builder = std::function<void(SceneObject&)>;

    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    /// Children added from now on take it too. Set it before a collider on the object is enabled.
    SceneObject& SetLayer(int layer);

    /// Its own switch.
    bool IsActiveSelf() const { return _isActiveSelf; }
    /// Live, and switched on together with everything above it.
    bool IsActive() const { return _isActive; }
    SceneObject& SetActive(bool active);
    /// Deactivates it now and destroys it at the end of the frame.
    void Destroy();

    // Family

    /// A scene is the topmost parent of its objects, and has none.
    SceneObject* Parent() const { return _parent; }
    SceneObject& Scene();
    std::size_t ChildCount() const { return _children.size(); }
    SceneObject& Child(std::size_t index) const { return *_children.at(index); }
    /// A copy, so the children may be changed on the way.
    std::vector<SceneObject*> Children() const;
    /// The first object of that name below this one, or null.
    SceneObject* FindBelow(std::string_view name, Search search = Search::IncludeInactive) const;
    bool IsWithin(const SceneObject& ancestor) const;
    /// The first active object of that name in any scene, or null.
    static SceneObject* Find(std::string_view name);

    SceneObject& AddChild(std::string name, Vec3 localPosition = Vec3(0));
    /// Adds a child that is built and wired whole before any of it goes live.
    SceneObject& Build(std::string name, const Builder& build);
    /// Null moves it to the top of its scene.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);

    // Components

    /// On a live, active object the component is created and enabled before this returns, after `wire` has run.
    template <class T, class Wiring>
    T& Add(Wiring&& wire);
    template <class T>
    T& Add() {
        return Add<T>([](T&) {});
    }

    /// The first component that is a T, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// As Get, but throws when there is none.
    template <class T>
    T& Require() const {
        return *Ref<T>(Get<T>());
    }
    /// On this object or the nearest above it.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }
    /// On this object or the first below it, in hierarchy order.
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        if (T* found = Get<T>()) return found;
        for (const auto& child : _children) {
            if (!child->Matches(search)) continue;
            if (T* found = child->GetInChildren<T>(search)) return found;
        }
        return nullptr;
    }
    /// On this object and below it, in hierarchy order.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> all;
        VisitComponents(search, [&](Component* component) {
            if (T* found = dynamic_cast<T*>(component)) all.emplace_back(found);
        });
        return all;
    }
    /// In every scene.
    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
        return World().GetAllInChildren<T>(search);
    }
    template <class T>
    static T* FindFirst(Search search = Search::ActiveOnly) {
        return World().GetInChildren<T>(search);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Pose

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalEulerAngles() const { return EulerAngles(_localRotation); }
    Vec3 LocalScale() const { return _localScale; }
    SceneObject& SetLocalPosition(Vec3 position) { return Change(_localPosition, position); }
    SceneObject& SetLocalRotation(Quat rotation) { return Change(_localRotation, rotation); }
    SceneObject& SetLocalEulerAngles(Vec3 degrees) { return SetLocalRotation(Euler(degrees)); }
    SceneObject& SetLocalScale(Vec3 scale) { return Change(_localScale, scale); }

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const { return _parent ? _parent->Rotation() * _localRotation : _localRotation; }
    Vec3 WorldScale() const;
    SceneObject& SetPosition(Vec3 position);
    SceneObject& SetRotation(Quat rotation);
    Vec3 Right() const { return Rotation() * RIGHT; }
    Vec3 Up() const { return Rotation() * UP; }
    Vec3 Forward() const { return Rotation() * FORWARD; }
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
    /// An axis scaled to nothing gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;
    const Mat4& WorldMatrix() const {
        if (_isPoseStale) RefreshPose();
        return _worldMatrix;
    }

private:
    friend class Stage;

    explicit SceneObject(std::string name);
    static SceneObject& World();

    template <class Value>
    SceneObject& Change(Value& field, const Value& value) {
        field = value;
        if (!_isPoseStale) MarkPoseStale();
        return *this;
    }
    void MarkPoseStale();
    void RefreshPose() const;

    bool Matches(Search search) const { return _isActiveSelf || search == Search::IncludeInactive; }
    void VisitComponents(Search search, const std::function<void(Component*)>& visit) const;
    Component& Attach(std::unique_ptr<Component> component, std::uint8_t hooks);
    std::unique_ptr<SceneObject> Detach();
    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void TellReparented();

    Vec3 _localPosition{0};
    Quat _localRotation = NO_ROTATION;
    Vec3 _localScale{1};
    mutable bool _isPoseStale = true;
    bool _isActiveSelf = true;
    bool _isActive = false;
    bool _isBeingBuilt = false;
    bool _isDoomed = false;
    bool _hasMoveListener = false;
    std::uint8_t _layer = 0;
    SceneObject* _parent = nullptr;
    /// Where it was last seen among its siblings.
    mutable std::size_t _siblingSlot = 0;
    mutable Mat4 _worldMatrix{1};
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
    std::string _tag;
};

}  // namespace engine
