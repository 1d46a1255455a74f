/*
 * Keeps a tree of owned nodes whose activity and world pose follow from those above them. Activity
 * is pushed down at once: SpreadActivity settles the subtree, then the affected components catch
 * up. Poses are pulled: a change only marks the subtree stale, and the matrix is rebuilt when
 * somebody reads it. Scenes sit in the world object's child list but have a null parent, so code
 * that needs a scene's siblings or the activity above it turns to World instead.
 */
#include "engine/scene/SceneObject.h"

#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

Vec3 DivideOrZero(Vec3 value, Vec3 by) {
    // A scale of 6 by 3 gives 2, and by 0 gives 0 rather than infinity.
    for (int axis = 0; axis < 3; ++axis) value[axis] = by[axis] == 0 ? 0 : value[axis] / by[axis];
    return value;
}

}  // namespace

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::World() {
    return TheStage->World();
}

SceneObject& SceneObject::SetLayer(int layer) {
    _layer = std::uint8_t(layer);
    return *this;
}

SceneObject& SceneObject::SetActive(bool active) {
    _isActiveSelf = active;
    RefreshActivity();
    return *this;
}

void SceneObject::Destroy() {
    if (std::exchange(_isDoomed, true)) return;
    // The doomed flag is already set and SpreadActivity reads it, so a later SetActive(true)
    // cannot bring the object back.
    SetActive(false);
    TheStage->Doom(*this);
}

void SceneObject::RefreshActivity() {
    // The whole subtree has its new state before any hook runs, and each hook may change it again.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    // CatchUp reads the state as it is by then, so a component whose object an earlier hook has
    // switched back is owed nothing for the round trip.
    for (Component* component : affected) component->CatchUp();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = _isActiveSelf && !_isBeingBuilt && !_isDoomed && (_parent ? _parent : &World())->_isActive;
    // The children depend on this state alone from above, so when it is unchanged, nothing below
    // can change either.
    if (active == _isActive) return;
    _isActive = active;
    for (const auto& component : _components) {
        // Routines stop during the spread, before the first Disabled hook runs. Delayed calls go
        // on.
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    // Own components come before those below, which gives the hooks their order of parents before
    // children.
    for (const auto& child : _children) child->SpreadActivity(affected);
}

SceneObject& SceneObject::Scene() {
    return _parent ? _parent->Scene() : *this;
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

SceneObject* SceneObject::FindBelow(std::string_view name, Search search) const {
    for (const auto& child : _children) {
        if (!child->Matches(search)) continue;
        // Only a scene has no parent, so a search from the world looks inside scenes but does not
        // return one.
        if (child->_name == name && child->_parent) return child.get();
        if (SceneObject* found = child->FindBelow(name, search)) return found;
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

SceneObject* SceneObject::Find(std::string_view name) {
    return World().FindBelow(name, Search::ActiveOnly);
}

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition) {
    SceneObject& child = *_children.emplace_back(new SceneObject(std::move(name)));
    child._siblingSlot = _children.size() - 1;
    child._parent = this == &World() ? nullptr : this;
    child._layer = _layer;
    child._localPosition = localPosition;
    // Copied without RefreshActivity, because a new child has no components that could be owed a
    // hook.
    child._isActive = _isActive;
    return child;
}

SceneObject& SceneObject::Build(std::string name, const Builder& build) {
    SceneObject& child = AddChild(std::move(name));
    child._isActive = false;
    // Holds the child inactive even if `build` calls SetActive(true) on it. Whatever is added
    // below starts inactive too, so no hook runs until RefreshActivity brings the whole subtree to
    // life.
    child._isBeingBuilt = true;
    build(child);
    child._isBeingBuilt = false;
    child.RefreshActivity();
    return child;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (!parent) parent = &Scene();
    // A scene stays at the top, and an object placed below itself or its own descendant would cut
    // a loop off from the tree.
    if (!_parent || parent->IsWithin(*this))
        throw std::logic_error("'" + _name + "' cannot go below '" + parent->_name + "'");
    if (parent == _parent) return;

    if (keepWorldPose) {
        // These lines still read the old parent, so they come before the move. World scale 6 under
        // a parent of scale 3 becomes local scale 2. The position does not depend on the object's
        // own scale or rotation, so changing those first does no harm.
        _localScale = DivideOrZero(WorldScale(), parent->WorldScale());
        _localRotation = glm::inverse(parent->Rotation()) * Rotation();
        _localPosition = parent->ToLocal(Position());
    }
    // Detach finds the old sibling list through `_parent`, so it must run before that is replaced.
    parent->_children.push_back(Detach());
    _parent = parent;
    _siblingSlot = parent->_children.size() - 1;
    // Reading the position above may have cached a matrix from the half-changed pose; this has it
    // rebuilt under the new parent.
    if (!_isPoseStale) MarkPoseStale();
    TellReparented();
    RefreshActivity();
}

std::size_t SceneObject::SiblingIndex() const {
    // A sibling that comes or goes shifts only those after it, and by one, so the search starts where this object
    // was last seen and widens from there. A crowd of siblings that stay put is never read.
    const auto& siblings = Siblings();
    const std::size_t count = siblings.size(), last = _siblingSlot;
    // Last seen at 5, it tries 5, 6, 4, 7, 3 and so on. If only 3 siblings are left, the first
    // slot read is 2, at distance 3.
    for (std::size_t distance = 0; distance <= last || last + distance < count; ++distance) {
        if (last + distance < count && siblings[last + distance].get() == this) return _siblingSlot = last + distance;
        if (distance <= last && last - distance < count && siblings[last - distance].get() == this)
            return _siblingSlot = last - distance;
    }
    throw std::logic_error("'" + _name + "' is missing from its parent");
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = Siblings();
    auto self = Detach();
    // The index counts without the object itself: moving A to 2 in A, B, C, D gives B, C, A, D.
    // One that is too large means the end.
    _siblingSlot = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + std::ptrdiff_t(_siblingSlot), std::move(self));
    TellReparented();
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = Siblings();
    const auto place = siblings.begin() + std::ptrdiff_t(SiblingIndex());
    auto self = std::move(*place);
    siblings.erase(place);
    // The caller now owns the object and must put it into a list again; `_parent` and
    // `_siblingSlot` still hold the old values.
    return self;
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    return (_parent ? _parent : &World())->_children;
}

void SceneObject::TellReparented() {
    // Neither the children nor the siblings that shifted are told.
    for (const auto& component : _components) component->Reparented();
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, std::uint8_t hooks) {
    component->_object = this;
    component->_hooks = hooks;
    // Once set it stays, and MarkPoseStale need not go through the components of objects where
    // nobody listens.
    _hasMoveListener |= (hooks >> Component::MOVED & 1) != 0;
    return *_components.emplace_back(std::move(component));
}

void SceneObject::VisitComponents(Search search, const std::function<void(Component*)>& visit) const {
    // The search setting filters only the children, so the starting object's components are
    // visited even when it is switched off.
    for (const auto& component : _components) visit(component.get());
    for (const auto& child : _children) {
        if (child->Matches(search)) child->VisitComponents(search, visit);
    }
}

Vec3 SceneObject::WorldScale() const {
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

SceneObject& SceneObject::SetPosition(Vec3 position) {
    return SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

SceneObject& SceneObject::SetRotation(Quat rotation) {
    // World rotation is the parent's times the local one, so the parent's inverse on the left
    // gives the local one back.
    return SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    // Undoes the poses from the top down, each as position, rotation, scale. Without rotation, 16
    // in the parent's space becomes (16 - 10) / 2 = 3 for position 10 and scale 2. The conjugate
    // is the inverse only for a rotation of unit length.
    const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    return DivideOrZero(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

void SceneObject::MarkPoseStale() {
    // Everything below a stale object is stale too, so a subtree that nobody reads is never visited again.
    _isPoseStale = true;
    if (_hasMoveListener) {
        for (const auto& component : _components) component->Moved();
    }
    for (const auto& child : _children) {
        if (!child->_isPoseStale) child->MarkPoseStale();
    }
}

void SceneObject::RefreshPose() const {
    const Mat4 local = Pose(_localPosition, _localRotation, _localScale);
    // Asking the parent refreshes every stale pose above first. So a fresh object has no stale
    // ancestor, which MarkPoseStale relies on when it skips stale children.
    _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
    _isPoseStale = false;
}

}  // namespace engine
