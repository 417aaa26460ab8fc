/*
 * Keeps the object tree and turns local transforms into world ones. World position and rotation
 * are worked out on each call by walking up the parents, and the world setters convert into the
 * parent's space before storing local values. Writes of a local transform and changes of parent
 * raise a version counter, which WorldPoseStamp sums up the chain.
 */
#include "GameObject.h"

#include <algorithm>

#include "World.h"

namespace kerbside {

namespace {
Vector3 Scaled(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
Vector3 Unscaled(Vector3 a, Vector3 b) {
    // A zero scale cannot be divided out, so that axis is divided by 1 instead.
    auto safe = [](float v) { return v == 0 ? 1.0f : v; };
    return {a.x / safe(b.x), a.y / safe(b.y), a.z / safe(b.z)};
}
}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Without a World there is no lifecycle to run, so the flag is simply written.
    if (!World::HasCurrent()) {
        activeSelf_ = active;
        return;
    }
    World::Current().LiveStateMayChange(*this, [this, active] { activeSelf_ = active; });
}

void GameObject::SetLocalRotation(Quaternion q) {
    localRotation_ = q.Normalized();
    eulerFromRotation_ = true;
    ++transformVersion_;
}

Vector3 GameObject::LocalEulerAngles() const {
    if (eulerFromRotation_) {
        localEuler_ = localRotation_.EulerAngles();
        eulerFromRotation_ = false;
    }
    return localEuler_;
}

void GameObject::SetLocalEulerAngles(Vector3 degrees) {
    localEuler_ = degrees;
    // Keeps the next read from replacing these angles with ones derived from the quaternion.
    eulerFromRotation_ = false;
    localRotation_ = Quaternion::Euler(degrees);
    ++transformVersion_;
}

Vector3 GameObject::TransformPoint(Vector3 local) const {
    // Scale, then rotate, then move: with scale 2, no rotation and position (1, 0, 0), the local
    // point (3, 0, 0) becomes (7, 0, 0).
    Vector3 inParent = localPosition_ + localRotation_ * Scaled(localScale_, local);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 GameObject::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void GameObject::SetPosition(Vector3 world) {
    ++transformVersion_;
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

// Undoes each transform from the root down, the inverse of TransformPoint.
Vector3 GameObject::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    return Unscaled(localRotation_.Inverse() * (inParent - localPosition_), localScale_);
}

Quaternion GameObject::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void GameObject::SetRotation(Quaternion world) {
    // World is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * world : world);
}

void GameObject::Rotate(Vector3 eulerDegrees) {
    // Multiplying on the right makes the turn happen about the object's own axes.
    SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDegrees));
}

// The offset is rotated but not scaled, so its length is in world units.
void GameObject::Translate(Vector3 localOffset) { SetPosition(Position() + Rotation() * localOffset); }

void GameObject::LookAt(Vector3 worldPoint) {
    Vector3 direction = worldPoint - Position();
    // A point closer than about a millionth of a unit gives no usable direction; the rotation
    // stays as it was.
    if (direction.SquaredLength() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, Vector3::Up()));
}

// Searches direct children only.
GameObject* GameObject::FindChild(std::string_view childName) const {
    for (const auto& child : children_)
        if (child->name_ == childName) return child.get();
    return nullptr;
}

GameObject& GameObject::AddChild(std::unique_ptr<GameObject> child) {
    // The child's stamp gains this object's, plus one: it still grows, as a world pose stamp must.
    ++child->transformVersion_;
    child->parent_ = this;
    children_.push_back(std::move(child));
    return *children_.back();
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject& child) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    // Ownership moves out first, since erasing a slot that still owned the child would destroy it.
    std::unique_ptr<GameObject> detached = std::move(*it);
    children_.erase(it);
    // The stamp loses the parents' share; adding it back (plus one) keeps the stamp growing.
    detached->transformVersion_ += WorldPoseStamp() + 1;
    detached->parent_ = nullptr;
    return detached;
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    component->owner_ = this;
    components_.push_back(std::move(component));
    return *components_.back();
}

}  // namespace kerbside
