/*
 * Derives world-space poses from the local position, rotation and scale each transform stores, and
 * converts world values back to local ones on writes. Nothing is cached: world reads walk up the
 * parent chain through GameObject, so their cost grows with depth. Pose setters write the local
 * fields and then reach Touched, which bumps a counter and fires the change hook. SetParent also
 * rewires the GameObject tree, so it has to capture the world pose before the links change.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace Engine {
namespace {
// Undoes a scale; a zero axis maps to zero instead of dividing by it.
Vector3 DivideByScale(const Vector3& v, const Vector3& scale)
{
    auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return Vector3(div(v.x, scale.x), div(v.y, scale.y), div(v.z, scale.z));
}
} // namespace

// Call after the fields are written, so that an OnPoseChanged override reads the new pose and the
// new version.
void Transform::Touched()
{
    ++_version;
    OnPoseChanged();
}

unsigned long long Transform::poseVersion() const
{
    // Summing the counters makes a change at any level visible: own 3 plus parent 2 gives 5, and
    // moving the parent gives 6.
    unsigned long long v = 0;
    for (const Transform* t = this; t; t = t->parent())
        v += t->_version;
    return v;
}

void Transform::SetLocalPosition(const Vector3& p)
{
    _localPosition = p;
    Touched();
}

void Transform::SetLocalRotation(const Quaternion& q)
{
    _localRotation = q;
    Touched();
}

void Transform::SetLocalScale(const Vector3& s)
{
    _localScale = s;
    Touched();
}

void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q)
{
    _localPosition = p;
    _localRotation = q;
    Touched();
}

Matrix4x4 Transform::localToWorldMatrix() const
{
    // The parent matrix goes on the left below, so a point passes through the local transform
    // first.
    Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    if (Transform* p = parent())
        return p->localToWorldMatrix() * local;
    return local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vector3 Transform::position() const
{
    if (Transform* p = parent())
        return p->TransformPoint(_localPosition);
    return _localPosition;
}

void Transform::SetPosition(const Vector3& pos)
{
    // Only the parent chain matters here; this transform's own rotation and scale do not affect
    // where it sits.
    if (Transform* p = parent())
        _localPosition = p->InverseTransformPoint(pos);
    else
        _localPosition = pos;
    Touched();
}

Quaternion Transform::rotation() const
{
    if (Transform* p = parent())
        return p->rotation() * _localRotation;
    return _localRotation;
}

void Transform::SetRotation(const Quaternion& q)
{
    // Solves parentRotation * local = q for local, the reverse of rotation().
    if (Transform* p = parent())
        _localRotation = Quaternion::Inverse(p->rotation()) * q;
    else
        _localRotation = q;
    Touched();
}

// Fires the change hook twice, once per setter, while SetLocalPositionAndRotation fires it once.
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q)
{
    SetPosition(p);
    SetRotation(q);
}

// Multiplies scales axis by axis and ignores the rotations between levels, so skew from a rotated
// child under an uneven parent scale is not represented.
Vector3 Transform::lossyScale() const
{
    Vector3 s = _localScale;
    for (Transform* p = parent(); p; p = p->parent())
        s = Vector3::Scale(s, p->_localScale);
    return s;
}

Vector3 Transform::TransformPoint(const Vector3& p) const
{
    // Scale, then rotate, then offset: with scale 2, no rotation and position (5,0,0), the point
    // (1,0,0) becomes (7,0,0).
    Vector3 local = _localRotation * Vector3::Scale(p, _localScale) + _localPosition;
    if (Transform* parentT = parent())
        return parentT->TransformPoint(local);
    return local;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const
{
    // Ancestors are undone first, from the root down, then this level in the reverse order of
    // TransformPoint: 7 - 5 = 2, then 2 / 2 = 1.
    Vector3 inParent = p;
    if (Transform* parentT = parent())
        inParent = parentT->InverseTransformPoint(p);
    return DivideByScale(Quaternion::Inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

// Like TransformPoint but without the position, so it suits offsets; scale still changes the
// length.
Vector3 Transform::TransformVector(const Vector3& v) const
{
    Vector3 local = _localRotation * Vector3::Scale(v, _localScale);
    if (Transform* parentT = parent())
        return parentT->TransformVector(local);
    return local;
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const
{
    Vector3 inParent = v;
    if (Transform* parentT = parent())
        inParent = parentT->InverseTransformVector(v);
    return DivideByScale(Quaternion::Inverse(_localRotation) * inParent, _localScale);
}

void Transform::Translate(const Vector3& delta, bool worldSpace)
{
    // A local delta is turned by the rotation only, so scale does not stretch the distance moved.
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vector3& euler, bool worldSpace)
{
    Quaternion q = Quaternion::Euler(euler.x, euler.y, euler.z);
    // Multiplying on the left turns about the world axes, on the right about the object's own
    // axes.
    if (worldSpace)
        SetRotation(q * rotation());
    else
        SetLocalRotation(_localRotation * q);
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees)
{
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    // Swings the offset from the pivot: 180 degrees about Y around the origin takes (2,0,0) to
    // (-2,0,0). The same turn is then applied to the orientation.
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp)
{
    Vector3 dir = target - position();
    // The limit is on the squared length, so targets nearer than 1e-6 units give no usable
    // direction and leave the rotation alone.
    if (dir.sqrMagnitude() < 1e-12f)
        return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

Transform* Transform::parent() const
{
    GameObject* go = gameObject();
    return go && go->parent() ? go->parent()->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays)
{
    GameObject* go = gameObject();
    GameObject* target = newParent ? newParent->gameObject() : nullptr;
    if (go->parent() == target)
        return;
    // Parenting under a descendant would close a loop, and the walks up the parent chain would
    // never end.
    if (target && target->IsChildOf(go)) {
        Log::Error("Can't parent '" + go->name() + "' under its own descendant", go->name());
        return;
    }
    // Read while the old parent is still linked; after the detach these would resolve against a
    // different chain.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();

    // Without a new parent the object becomes a root of the scene it is already in.
    Scene* newScene = target ? target->_scene : go->_scene;
    // Holds the object while it belongs to no list; one of the two branches below passes ownership
    // on, and go stays a plain pointer to it.
    std::unique_ptr<GameObject> owned = go->DetachFromParent();
    if (newScene != go->_scene)
        go->MoveToScene(newScene);
    go->_parent = target;
    if (target)
        target->_children.push_back(std::move(owned));
    else
        newScene->AddRoot(std::move(owned));

    // Runs after relinking, because the world setters convert through the new parent.
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // World scale 2 under a parent of scale 4 gives local scale 0.5. The field is written
        // directly, and the Touched call below announces it.
        _localScale = DivideByScale(worldScale, newParent ? newParent->lossyScale() : Vector3::one());
    }
    Touched();
    newScene->world().MarkStructureChanged();
    Lifecycle::RefreshActivation(go);
}

Transform* Transform::root() const
{
    const Transform* t = this;
    while (Transform* p = t->parent())
        t = p;
    return const_cast<Transform*>(t);
}

int Transform::childCount() const { return gameObject()->childCount(); }

Transform* Transform::GetChild(int index) const { return gameObject()->GetChild(index)->transform(); }

Transform* Transform::Find(const std::string& name) const
{
    GameObject* found = gameObject()->FindChild(name);
    return found ? found->transform() : nullptr;
}

int Transform::GetSiblingIndex() const { return gameObject()->siblingIndex(); }

void Transform::SetSiblingIndex(int index) { gameObject()->SetSiblingIndex(index); }

// 1 << 30 stands for an index past any real sibling count, so this relies on SetSiblingIndex to
// settle on the last place.
void Transform::SetAsLastSibling() { gameObject()->SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform* ancestor) const
{
    return ancestor && gameObject()->IsChildOf(ancestor->gameObject());
}

} // namespace Engine
