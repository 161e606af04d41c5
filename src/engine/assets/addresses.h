#pragma once

#include "engine/assets/template.h"

/// An asynchronous load of a template. Copies share the one load.
class TemplateLoad {
public:
    /// True from the request until `Release`.
    bool IsValid() const;
    bool IsDone() const;
    /// Empty until it is done, and if the template is missing or faulty.
    Template Result() const;
    /// Calls back at the end of the first frame in which the load is done, unless `owner` is gone by then.
    void WhenDone(Ref<Component> owner, std::function<void(Template)> callback) const;
    void Release();

private:
    friend class Addresses;
    struct State;

    std::shared_ptr<State> _state;
};

/// Templates by address: "Stage_7" is stages/Stage_7.yaml. Answers take a fixed number of frames.
class Addresses {
public:
    /// Answers whether the address exists, unless `owner` is gone by then.
    static void Locate(std::string_view address, Ref<Component> owner, std::function<void(bool found)> answer);
    /// The load outlives scene changes. A missing template gives an empty result and logs nothing.
    static TemplateLoad Load(std::string_view address);
};
