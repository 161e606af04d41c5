#include "engine/physics/contact_reports.h"

#include "engine/physics/body_record.h"
#include "engine/physics/bullet_math.h"

namespace {

using Phase = Touch::Phase;

/// One object's news of one touch. Callbacks may hide or re-parent anything, so all of it is worked out beforehand.
struct Notice {
    const Touch* touch;
    SceneObject* receiver;
    Collider* own;
    Collider* other;
    RigidBody* otherBody;
    bool wanted = true;

    /// The same for notices that tell of one contact. A body hears separately from each object that senses for it.
    auto Parties() const {
        const SceneObject& sensor = touch->trigger ? ColliderRecord::Of(*own).object : *receiver;
        return std::tuple(touch->trigger, receiver->Serial(), sensor.Serial(),
                          ColliderRecord::Of(*other).object.Serial());
    }
};

void AddNotices(std::vector<Notice>& notices, const Touch& touch, Collider& own, Collider& other) {
    const ColliderRecord& record = ColliderRecord::Of(own);
    const BodyRecord* otherBody = ColliderRecord::Of(other).body;
    Notice notice{&touch, &record.object, &own, &other, otherBody ? &otherBody->body : nullptr};
    notices.push_back(notice);
    if (record.body && &record.body->object != &record.object) {
        notice.receiver = &record.body->object;
        notices.push_back(notice);
    }
}

/// A table that lands on four legs has landed once, and has entered a trigger once: an object hears one thing a step
/// about another.
void MergeNotices(std::vector<Notice>& notices) {
    using Keyed = std::pair<decltype(notices[0].Parties()), Notice*>;
    std::vector<Keyed> sorted;
    sorted.reserve(notices.size());
    for (Notice& notice : notices) sorted.emplace_back(notice.Parties(), &notice);
    std::ranges::sort(sorted);

    for (auto first = sorted.begin(); first != sorted.end();) {
        const auto last = std::find_if(first, sorted.end(), [&](const Keyed& k) { return k.first != first->first; });
        const auto firstIn = [&](Phase phase) {
            return std::find_if(first, last, [&](const Keyed& k) { return k.second->touch->phase == phase; });
        };
        auto kept = firstIn(Phase::Stay);
        // One leg that comes down as another lifts is neither a landing nor a parting.
        if (kept == last && (firstIn(Phase::Enter) == last || firstIn(Phase::Exit) == last)) kept = first;
        for (; first != last; ++first) first->second->wanted = first == kept;
    }
}

void Deliver(const Notice& notice) {
    const Touch& touch = *notice.touch;
    const auto phase = static_cast<size_t>(touch.phase);
    if (touch.trigger) {
        static constexpr std::array callbacks{&Component::TriggerEnter, &Component::TriggerStay,
                                              &Component::TriggerExit};
        notice.receiver->Notify([&](Component& component) { (component.*callbacks[phase])(notice.other); });
        return;
    }
    static constexpr std::array callbacks{&Component::CollisionEnter, &Component::CollisionStay,
                                          &Component::CollisionExit};
    const float side = notice.own == touch.a ? 1.0f : -1.0f;
    const Collision collision{notice.otherBody ? notice.otherBody->Object() : notice.other->Object(),
                              notice.other,
                              notice.otherBody,
                              FromBullet(touch.point),
                              FromBullet(touch.normal) * side,
                              FromBullet(touch.relativeVelocity) * -side};
    notice.receiver->Notify([&](Component& component) { (component.*callbacks[phase])(collision); });
}

}  // namespace

void ReportContacts(std::span<const Touch> touches, const Event<Ref<Collider>, Ref<Collider>>& began) {
    std::vector<Notice> notices;
    notices.reserve(2 * touches.size());
    for (const Touch& touch : touches) {
        if (touch.phase == Phase::Enter && (touch.a->IsDoomed() || touch.b->IsDoomed())) continue;
        AddNotices(notices, touch, *touch.a, *touch.b);
        AddNotices(notices, touch, *touch.b, *touch.a);
    }
    MergeNotices(notices);

    // A bomb that hides or destroys itself in a callback hears no more, but whatever it met in this step still does.
    const Touch* current = nullptr;
    bool aListens = false;
    bool bListens = false;
    for (const Notice& notice : notices) {
        if (!notice.wanted) continue;
        if (notice.touch != current) {
            current = notice.touch;
            const auto listens = [&](const Collider& collider) {
                return collider.IsLive() && (current->phase != Phase::Enter || !collider.IsDoomed());
            };
            aListens = listens(*current->a);
            bListens = listens(*current->b);
            if (current->phase == Phase::Enter) began(current->a, current->b);
        }
        if (notice.own == current->a ? aListens : bListens) Deliver(notice);
    }
}
