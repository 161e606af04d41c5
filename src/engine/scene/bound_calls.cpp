/*
 * Turns calls written in templates into receivers, method names and arguments, and makes them
 * later on demand. Reading does the looking up and checking, so that a slip shows while the
 * template is placed; the object that an argument names is kept with the call, because the names
 * are no longer at hand when it is made. Both stages find methods through the same lists, which
 * are built afresh from the live receiver.
 */
#include "engine/scene/bound_calls.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/recursion_limit.h"
#include "engine/scene/component.h"
#include "engine/system.h"

namespace {

/// Looks an argument's name up while its template is placed, and remembers the answer for the call.
class RememberedName final : public Names {
public:
    // With `lookUp` it searches and records what it finds; without, it answers any name with
    // `remembered`.
    explicit RememberedName(Ref<SceneObject> remembered, const Names* lookUp = nullptr)
        : object(remembered), _lookUp(lookUp) {}

    Ref<SceneObject> Find(const Data& name) const override {
        if (_lookUp) object = _lookUp->Find(name);
        return object;
    }

    mutable Ref<SceneObject> object;

private:
    const Names* _lookUp;
};

/// What data can call on any object.
std::vector<FieldList::Method> MethodsOf(SceneObject& object) {
    // The entries hold a plain reference to the object, so the list must not outlive it.
    FieldList list;
    list.AddMethod("SetActive", &object, &SceneObject::SetActive);
    std::vector<FieldList::Method> methods = list.Methods();
    methods.push_back(
        {"Destroy", [](const Data&, const Names&) {}, [&object](const Data&, const Names&) { Destroy(&object); }});
    methods.push_back({"SetLayer", [](const Data& layer, const Names&) { ReadLayer(layer); },
                       [&object](const Data& layer, const Names&) { object.SetLayer(ReadLayer(layer)); }});
    return methods;
}

// A receiver is either a component or a scene object, which the cast relies on.
std::vector<FieldList::Method> MethodsOf(Referent& receiver) {
    auto* component = dynamic_cast<Component*>(&receiver);
    return component ? component->Fields().Methods() : MethodsOf(static_cast<SceneObject&>(receiver));
}

void Make(Referent& receiver, std::string_view name, const Data& argument, Ref<SceneObject> argumentObject) {
    const std::vector<FieldList::Method> methods = MethodsOf(receiver);
    // Relies on ReadCall having matched this name against the same receiver's list.
    const auto method = std::ranges::find(methods, name, &FieldList::Method::name);
    const auto invoke = [&] { method->call(argument, RememberedName(argumentObject)); };
    // What a component's method throws is logged there and the remaining calls go on; what an
    // object's method throws leaves Invoke.
    if (auto* component = dynamic_cast<Component*>(&receiver)) {
        component->Guarded(invoke);
    } else {
        invoke();
    }
}

struct CallLimit : RecursionLimit {};

}  // namespace

BoundCalls::Call BoundCalls::ReadCall(const Data& data, const Names& names) {
    if (const bool shows = data.Has("show"); shows || data.Has("hide")) {
        const std::string_view key = shows ? "show" : "hide";
        data.AllowKeys({key});
        // `{hide: Fire}` becomes SetActive on Fire with `false`.
        return {names.Find(data[key]), "SetActive", Data::Scalar(shows ? "true" : "false", data), {}};
    }
    data.AllowKeys({"on", "call", "with"});
    const Ref<SceneObject> object = names.Find(data.Has("on") ? data["on"] : Data::Scalar(".", data));
    const std::string wanted = data["call"].Text();

    // The object comes before its components, and the first match wins, so a bare name that
    // several share goes to the earliest.
    std::vector<Referent*> receivers{&*object};
    for (const auto& component : object->Components()) receivers.push_back(component.get());

    std::vector<std::string> known;
    for (Referent* receiver : receivers) {
        for (const FieldList::Method& method : MethodsOf(*receiver)) {
            const std::string& qualified =
                known.emplace_back(fmt::format("{}.{}", TypeName(typeid(*receiver)), method.name));
            // Every component has a SetEnabled, so the bare name would not say which is meant; it
            // has to be written with its class.
            if (wanted != qualified && (wanted != method.name || wanted == "SetEnabled")) continue;
            const RememberedName argumentName({}, &names);
            // Checking the argument looks up an object that it names, which fills `argumentName`
            // for the line below.
            method.check(data["with"], argumentName);
            return {receiver, std::string(method.name), data["with"], argumentName.object};
        }
    }
    data["call"].FailUnknown("method", wanted, std::vector<std::string_view>(known.begin(), known.end()));
}

void BoundCalls::Invoke() const {
    if (_calls.empty()) return;
    // A call may change this list or destroy its owner, so the loop and the error message use a
    // copy.
    const std::vector<Call> calls = _calls;
    const auto makeAll = [&] {
        for (const Call& call : calls) {
            // Tested just before each call, since an earlier one may have removed the receiver.
            if (call.receiver) Make(*call.receiver, call.method, call.argument, call.argumentObject);
        }
    };
    PerRun<CallLimit>().Run(
        makeAll, [&] { Log::Error("{}: these calls lead back to themselves", calls.front().argument.Where()); });
}

// Takes the bare name: a call written `PositionTween.SetEnabled` is stored as `SetEnabled`, and
// `show` and `hide` count as `SetActive`.
bool BoundCalls::Calls(std::string_view method) const {
    return std::ranges::find(_calls, method, &Call::method) != _calls.end();
}

void ReadField(const Data& data, BoundCalls& calls, const Names& names) {
    calls.Clear();
    // A single map is read as a list of one.
    for (const Data& call : data.IsMap() ? std::vector{data} : data.Items()) {
        calls._calls.push_back(BoundCalls::ReadCall(call, names));
    }
}

void RemapField(BoundCalls& calls, const Remap& remap) {
    for (BoundCalls::Call& call : calls._calls) {
        RemapField(call.receiver, remap);
        RemapField(call.argumentObject, remap);
    }
}
