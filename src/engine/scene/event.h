#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/scene/ref.h"

/// The part of an `Event` that does not depend on its arguments.
class EventBase {
public:
    /// Tells one method of a component from another.
    using MethodKey = std::array<uintptr_t, 2>;

    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    void Clear();
    bool HasHandlers() const;

    /// Removes the newest handler with this owner and method, if there is one.
    template <class Owner, class Method>
    void Remove(const Owner* owner, Method method) {
        RemoveHandler(owner->Id(), KeyOf(method));
    }

protected:
    using Call = std::function<void(const void* arguments)>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(std::is_member_function_pointer_v<Method> && sizeof(method) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(method));
        return key;
    }

    void AddHandler(Handle owner, MethodKey key, Call call);
    void RemoveHandler(Handle owner, MethodKey key);
    void Raise(const void* arguments) const;

private:
    friend class Component;

    struct Handler;
    using Handlers = std::vector<std::shared_ptr<const Handler>>;

    /// A function that removes the newest handler, and is harmless once the event is gone.
    std::function<void()> RemoverOfNewest() const;

    std::shared_ptr<Handlers> _handlers;
};

/// Calls a snapshot of its handlers in the order added. Each handler belongs to a component and never outlives it.
/// A handler takes all of the event's arguments or none. Most code subscribes through `Component::Listen` or
/// `Component::ListenWhileEnabled`.
template <class... Args>
class Event : public EventBase {
public:
    void operator()(Args... args) const {
        const Arguments arguments(args...);
        Raise(&arguments);
    }

    /// `handler` is a method of the owner, or any function.
    template <class Owner, class Function>
    void Add(Owner* owner, Function handler) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            AddHandler(owner->Id(), KeyOf(handler), Unpacking(Bind(owner, handler)));
        } else {
            AddHandler(owner->Id(), {}, Unpacking(std::move(handler)));
        }
    }

    /// Replaces every handler with this one.
    template <class Owner, class Function>
    void Set(Owner* owner, Function handler) {
        Clear();
        Add(owner, std::move(handler));
    }

private:
    using Arguments = std::tuple<const Args&...>;

    template <class Owner, class Class, class Result, class... Parameters>
    static auto Bind(Owner* owner, Result (Class::*method)(Parameters...)) {
        return
            [self = static_cast<Class*>(owner), method](Parameters... parameters) { (self->*method)(parameters...); };
    }

    template <class Function>
    static Call Unpacking(Function function) {
        return [function = std::move(function)]([[maybe_unused]] const void* arguments) mutable {
            if constexpr (std::is_invocable_v<Function&, const Args&...>) {
                std::apply(function, *static_cast<const Arguments*>(arguments));
            } else {
                function();
            }
        };
    }
};
