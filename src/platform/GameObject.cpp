#include "GameObject.h"

#include <algorithm>

#include "World.h"

namespace kerbside {

namespace {
Vector3 Scaled(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
Vector3 Unscaled(Vector3 a, Vector3 b) {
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
    if (!World::HasCurrent()) {
        activeSelf_ = active;
        return;
    }
    World::Current().LiveStateMayChange(*this, [this, active] { activeSelf_ = active; });
}

void GameObject::SetLocalRotation(Quaternion q) {
    localRotation_ = q.Normalized();
    localEuler_ = localRotation_.EulerAngles();
}

void GameObject::SetLocalEulerAngles(Vector3 degrees) {
    localEuler_ = degrees;
    localRotation_ = Quaternion::Euler(degrees);
}

Vector3 GameObject::TransformPoint(Vector3 local) const {
    Vector3 inParent = localPosition_ + localRotation_ * Scaled(localScale_, local);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 GameObject::Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void GameObject::SetPosition(Vector3 world) {
    if (!parent_) {
        localPosition_ = world;
        return;
    }
    // Undo each ancestor's transform from the root down.
    std::vector<const GameObject*> chain;
    for (const GameObject* o = parent_; o; o = o->parent_) chain.push_back(o);
    Vector3 p = world;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const GameObject* o = *it;
        p = Unscaled(o->localRotation_.Inverse() * (p - o->localPosition_), o->localScale_);
    }
    localPosition_ = p;
}

Quaternion GameObject::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

void GameObject::SetRotation(Quaternion world) {
    SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * world : world);
}

void GameObject::Rotate(Vector3 eulerDegrees) { SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDegrees)); }

void GameObject::Translate(Vector3 localOffset) { SetPosition(Position() + Rotation() * localOffset); }

void GameObject::LookAt(Vector3 worldPoint) {
    Vector3 direction = worldPoint - Position();
    if (direction.SquaredLength() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, Vector3::Up()));
}

GameObject* GameObject::FindChild(std::string_view childName) const {
    for (const auto& child : children_)
        if (child->name_ == childName) return child.get();
    return nullptr;
}

GameObject& GameObject::AddChild(std::unique_ptr<GameObject> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    return *children_.back();
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<GameObject> detached = std::move(*it);
    children_.erase(it);
    detached->parent_ = nullptr;
    return detached;
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    component->owner_ = this;
    components_.push_back(std::move(component));
    return *components_.back();
}

}  // namespace kerbside
