#pragma once
// Tracks which pairs of 2D colliders touch, where at least one is a trigger, and tells the
// listeners on both objects when a pair starts or stops touching. A collider that is disabled
// leaves its pairs (both sides hear the exit); one destroyed before the next pass is forgotten.
#include "engine/core/Object.h"

#include <vector>

namespace Engine {

class Collider2D;

class TriggerContacts2D {
public:
    // One pass over the colliders now enabled on active objects.
    void Update(const std::vector<Collider2D*>& colliders);

    static bool Touch(const Collider2D& a, const Collider2D& b);

private:
    struct Contact {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
    };

    std::vector<Contact> _contacts;
};

} // namespace Engine
