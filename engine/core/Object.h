#pragma once
// Base of everything that can be destroyed, and Ref<T>: the non-owning handle to it that reads
// empty once the object is gone.
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

namespace Engine {

class Object;

namespace Detail {

// Shared between an object and every Ref to it. Main thread only, so the count is plain.
struct ObjectHandle {
    Object* object = nullptr;
    int refs = 0;
};

class HandlePtr {
public:
    HandlePtr() = default;
    explicit HandlePtr(ObjectHandle* h) : _h(h) { Retain(); }
    HandlePtr(const HandlePtr& o) : _h(o._h) { Retain(); }
    HandlePtr(HandlePtr&& o) noexcept : _h(std::exchange(o._h, nullptr)) {}
    HandlePtr& operator=(HandlePtr o) noexcept
    {
        std::swap(_h, o._h);
        return *this;
    }
    ~HandlePtr() { Release(); }

    ObjectHandle* get() const { return _h; }
    Object* object() const { return _h ? _h->object : nullptr; }

private:
    void Retain()
    {
        if (_h)
            ++_h->refs;
    }
    void Release()
    {
        if (_h && --_h->refs == 0)
            delete _h;
        _h = nullptr;
    }
    ObjectHandle* _h = nullptr;
};

} // namespace Detail

class Object {
public:
    Object();
    explicit Object(std::string name);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return _name; }
    virtual void SetName(std::string name) { _name = std::move(name); }
    uint64_t GetInstanceID() const { return _instanceId; }

    // True once Destroy was asked for (the object stays in the hierarchy until it runs).
    bool IsDestroyRequested() const { return _destroyRequested; }

    const Detail::HandlePtr& handle() const { return _handle; }

protected:
    // Called by the owner right before the object is freed: every Ref reads empty from here on.
    void InvalidateHandle();

private:
    friend class World;
    friend class GameObject;
    std::string _name;
    uint64_t _instanceId = 0;
    bool _destroyRequested = false;
    Detail::HandlePtr _handle;
};

// Non-owning reference to a scene thing: empty when null or destroyed, in one test.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {} // NOLINT: implicit like a pointer
    Ref(T* obj) : _ptr(obj) // NOLINT: implicit like a pointer
    {
        if (obj)
            _handle = obj->handle();
    }
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {} // NOLINT

    T* get() const { return _handle.object() ? _ptr : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); } // NOLINT: reads like the pointer it stands for

    template <typename U>
    bool operator==(const Ref<U>& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    void Reset()
    {
        _handle = {};
        _ptr = nullptr;
    }

private:
    Detail::HandlePtr _handle;
    T* _ptr = nullptr;
};

} // namespace Engine
