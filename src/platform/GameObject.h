// A scene object: name, tag, active flag, transform, components and children.
// Objects are owned by their parent (or by the scene, at the root) and refer to each other only
// through Ref handles. Activation and destruction go through the World, which runs the lifecycle.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Component.h"
#include "Quaternion.h"
#include "Ref.h"
#include "Vector3.h"

namespace kerbside {

class GameObject : public Object {
  public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    // Runs Awake/OnEnable or OnDisable on every behaviour whose live state changes.
    void SetActive(bool active);

    // Transform. Local values are relative to the parent; world values to the scene.
    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        ++transformVersion_;
    }
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    // Euler angles as last set, so that angles outside what a quaternion round trip gives back
    // (a door at (-90, 0, -70)) read as they were written.
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        ++transformVersion_;
    }

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 TransformPoint(Vector3 local) const;

    // Turns by Euler angles about the object's own axes.
    void Rotate(Vector3 eulerDegrees);
    // Moves along the object's own axes.
    void Translate(Vector3 localOffset);
    // Aims the forward axis at a world point, keeping the world up direction up.
    void LookAt(Vector3 worldPoint);

    // The transform versions (bumped by every write of a local transform, and by a change of parent)
    // of this object and all its parents, summed: it grows whenever the world pose may have changed,
    // so an unchanged stamp spares recomputing a cached world pose.
    std::uint64_t WorldPoseStamp() const {
        std::uint64_t stamp = 0;
        for (const GameObject* o = this; o; o = o->parent_) stamp += o->transformVersion_;
        return stamp;
    }

    GameObject* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    GameObject* FindChild(std::string_view childName) const;
    // Moves `child` under this object; the child keeps its local transform.
    GameObject& AddChild(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> DetachChild(GameObject& child);

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    Component& AddComponent(std::unique_ptr<Component> component);
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : children_)
            if (T* found = child->GetComponentInChildren<T>()) return found;
        return nullptr;
    }

    // Set by the World when the object is marked for destruction at the end of the frame.
    bool PendingDestroy() const { return pendingDestroy_; }

  private:
    friend class SceneGraph;
    // A world point in this object's own space (local to it, not to its parent).
    Vector3 InverseTransformPoint(Vector3 world) const;

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool pendingDestroy_ = false;
    Vector3 localPosition_;
    Quaternion localRotation_;
    // Worked out from the rotation on first read after a rotation was set: wheels and cars turn
    // every frame and hardly anything reads their angles.
    mutable Vector3 localEuler_;
    mutable bool eulerFromRotation_ = false;
    Vector3 localScale_ = Vector3::One();
    std::uint64_t transformVersion_ = 0;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace kerbside
