/*
 * Keeps the host of the current run, writes calls out as text, and delivers the host's answers to
 * the receiver object by method name.
 */
#include "framework/native/host.h"

#include "engine/engine.h"
#include "engine/scene/scenes.h"

std::string HostCall::Text() const {
    std::string list;
    for (const auto& argument : arguments) {
        if (!list.empty()) list += ", ";
        const int* number = std::get_if<int>(&argument);
        // A number is written bare and a text in quotes, so 1 and "a" become (1, "a"). Quotes
        // inside a text are not escaped.
        list += number ? std::to_string(*number) : '"' + std::get<std::string>(argument) + '"';
    }
    return method + "(" + list + ")";
}

void Host::Install(std::shared_ptr<Host> host) {
    PerRun<std::shared_ptr<Host>>() = std::move(host);
}

Host& Host::Current() {
    const std::shared_ptr<Host>& host = PerRun<std::shared_ptr<Host>>();
    if (!host) throw std::logic_error("no host is installed");
    return *host;
}

void Host::Answer(std::string method, std::string argument, int frames) {
    Engine::Defer(frames, [method = std::move(method), argument = std::move(argument)] {
        // Looked up on delivery, not when the answer is queued, so a receiver that is gone by then
        // leads to the warning.
        const Ref<SceneObject> receiver = Scenes::FindObject(kReceiverName);
        if (!receiver || !receiver->Send(method, Data::Scalar(argument))) {
            Log::Warning("Nothing takes the host's answer {}", method);
        }
    });
}
