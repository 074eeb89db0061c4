/*
 * Finds which collider pairs touch in one pass and reports only what changed since the last.
 * Update tests pairs with Touch, keeps the result in _contacts as the baseline for the next pass,
 * then sends exits before enters through NotifyBoth. A pair counts as the same whichever collider
 * comes first.
 */
#include "engine/physics/TriggerContacts2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ITriggerListener2D.h"

#include <algorithm>

namespace Engine {

namespace {

enum class ETouch { Enter, Exit };

void Notify(Collider2D& self, Collider2D& other, ETouch touch)
{
    for (auto* listener : self.gameObject()->GetComponents<ITriggerListener2D>()) {
        World::Guarded(self.name(), [&] {
            if (touch == ETouch::Enter)
                listener->OnTriggerEnter2D(other);
            else
                listener->OnTriggerExit2D(other);
        });
    }
}

void NotifyBoth(const Ref<Collider2D>& a, const Ref<Collider2D>& b, ETouch touch)
{
    // A listener may destroy either side; each call checks the pair again.
    if (a && b)
        Notify(*a, *b, touch);
    if (a && b)
        Notify(*b, *a, touch);
}

bool SamePair(Collider2D* a, Collider2D* b, Collider2D* c, Collider2D* d)
{
    return (a == c && b == d) || (a == d && b == c);
}

} // namespace

bool TriggerContacts2D::Touch(const Collider2D& a, const Collider2D& b)
{
    // A circle on either side goes to the other collider's own circle test. With no circle at all,
    // only the bounds are compared, so shapes whose bounds meet count as touching.
    if (auto* circle = dynamic_cast<const CircleCollider2D*>(&a))
        return b.OverlapsCircle(circle->worldCenter(), circle->worldRadius());
    if (auto* circle = dynamic_cast<const CircleCollider2D*>(&b))
        return a.OverlapsCircle(circle->worldCenter(), circle->worldRadius());
    const Bounds ba = a.bounds();
    const Bounds bb = b.bounds();
    // Touching edges count: spans 0..1 and 1..2 overlap because 1 <= 1. Depth along z is ignored.
    return ba.min().x <= bb.max().x && bb.min().x <= ba.max().x && ba.min().y <= bb.max().y && bb.min().y <= ba.max().y;
}

void TriggerContacts2D::Update(const std::vector<Collider2D*>& colliders)
{
    std::vector<Contact> touching;
    for (size_t i = 0; i < colliders.size(); ++i) {
        for (size_t j = i + 1; j < colliders.size(); ++j) {
            Collider2D* a = colliders[i];
            Collider2D* b = colliders[j];
            // Starting j past i visits each pair once; colliders on the same object never pair.
            if ((a->isTrigger() || b->isTrigger()) && a->gameObject() != b->gameObject() && Touch(*a, *b))
                touching.push_back({a, b});
        }
    }

    const auto contains = [](const std::vector<Contact>& list, Collider2D* a, Collider2D* b) {
        return std::any_of(list.begin(), list.end(), [&](const Contact& c) { return SamePair(c.a.get(), c.b.get(), a, b); });
    };

    // _contacts is replaced before any listener runs, and both loops below walk local lists.
    std::vector<Contact> previous = std::move(_contacts);
    _contacts = touching;
    for (const auto& contact : previous) {
        const bool stillTouching = contact.a && contact.b && contains(touching, contact.a.get(), contact.b.get());
        if (!stillTouching)
            NotifyBoth(contact.a, contact.b, ETouch::Exit);
    }
    for (const auto& contact : touching) {
        if (!contains(previous, contact.a.get(), contact.b.get()))
            NotifyBoth(contact.a, contact.b, ETouch::Enter);
    }
}

} // namespace Engine
