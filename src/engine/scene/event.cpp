/*
 * Keeps handlers in a shared list and calls a copy of it, so a call may change the list. A handler
 * whose owner is gone is skipped, then dropped at the next add. Removers hold the list weakly.
 */
#include "engine/scene/event.h"

#include <algorithm>

#include "engine/scene/component.h"

struct EventBase::Handler {
    Ref<Component> owner;
    MethodKey key;
    Call call;
};

void EventBase::Clear() {
    if (_handlers) _handlers->clear();
}

bool EventBase::HasHandlers() const {
    return _handlers && std::ranges::any_of(*_handlers, [](const auto& handler) { return bool(handler->owner); });
}

void EventBase::AddHandler(Handle owner, MethodKey key, Call call) {
    if (!_handlers) _handlers = std::make_shared<Handlers>();
    std::erase_if(*_handlers, [](const auto& handler) { return !handler->owner; });
    _handlers->push_back(std::make_shared<Handler>(Handler{Ref<Component>(owner), key, std::move(call)}));
}

void EventBase::RemoveHandler(Handle owner, MethodKey key) {
    if (!_handlers) return;
    const auto newest = std::find_if(_handlers->rbegin(), _handlers->rend(), [&](const auto& handler) {
        return handler->owner.Id() == owner && handler->key == key;
    });
    // A reverse iterator's base is one past its element: for index 1, `newest.base()` is at 2 and
    // the next one's at 1.
    if (newest != _handlers->rend()) _handlers->erase(std::next(newest).base());
}

void EventBase::Raise(const void* arguments) const {
    if (!_handlers) return;
    const Handlers snapshot = *_handlers;
    for (const auto& handler : snapshot) {
        // Tested just before each call, since an earlier handler may have destroyed this owner.
        if (handler->owner) handler->owner->Guarded([&] { handler->call(arguments); });
    }
}

// Needs a non-empty list, so it must follow an add directly.
std::function<void()> EventBase::RemoverOfNewest() const {
    return [handlers = std::weak_ptr(_handlers), handler = std::weak_ptr(_handlers->back())] {
        if (const auto list = handlers.lock()) std::erase(*list, handler.lock());
    };
}
