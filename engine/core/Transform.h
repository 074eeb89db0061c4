/*
 * Declares the pose interface of an object: local values are stored, and world values are computed
 * from them and the ancestors on demand. World setters convert their argument to local space
 * before storing it, so a child follows its parent without being updated itself. Hierarchy calls
 * are passed on to the owning GameObject, which makes an attached object a precondition for them.
 */
#pragma once
// Position, rotation and scale of a GameObject, relative to its parent. Every object has one,
// first in its component list. The hierarchy itself lives in GameObject; Transform offers it
// with world-pose handling.
#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <string>

namespace Engine {

class Transform : public Component {
public:
    Transform() = default;

    // -- local pose
    const Vector3& localPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& p);
    const Quaternion& localRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& q);
    const Vector3& localScale() const { return _localScale; }
    void SetLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    // Angles are converted to a quaternion at once, so reading them back may give a different but
    // equivalent triple.
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e.x, e.y, e.z)); }
    void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);

    // -- world pose
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e.x, e.y, e.z)); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    // World up is the reference for roll, so any previous roll is lost.
    void SetForward(const Vector3& f) { SetRotation(Quaternion::LookRotation(f, Vector3::up())); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    // Uses rotation alone, so the length is kept; TransformVector applies scale as well.
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    // By default delta is measured along the object's own axes.
    void Translate(const Vector3& delta, bool worldSpace = false);
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up()) { LookAt(target.position(), worldUp); }

    // -- hierarchy
    Transform* parent() const;
    // With worldPositionStays the local values are recomputed to hold the world pose; without it
    // they are kept and the object moves with its new parent. Null makes it a root.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(const std::string& name) const; // "a/b" walks a path of children
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;

    // Bumped on every pose change of this transform or an ancestor's (cheap change test).
    unsigned long long poseVersion() const;

protected:
    // Runs when this transform's own local pose is touched, not when an ancestor moves; compare
    // poseVersion to notice that.
    virtual void OnPoseChanged() {}

private:
    Vector3 _localPosition = Vector3::zero();
    Quaternion _localRotation = Quaternion::identity();
    Vector3 _localScale = Vector3::one();
    // Counts changes to this transform alone; poseVersion adds those of the ancestors.
    unsigned long long _version = 0;

    // Any code that writes the pose fields has to call this afterwards, or poseVersion misses the
    // change.
    void Touched();
};

} // namespace Engine
