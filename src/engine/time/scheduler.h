#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/time/routine.h"

class Component;

/// Runs the routines. Each queue keeps its waits in the order in which they began.
class Scheduler {
public:
    enum class Moment { Frame, PhysicsStep, EndOfFrame };

    RoutineHandle Start(Component& owner, Routine routine);
    bool IsRunning(uint64_t id) const { return _tasks.contains(id); }
    void Stop(uint64_t id);
    void StopAll(const Component& owner);

    /// Parks the running routine.
    void Suspend(std::coroutine_handle<> resumeAt, Wait::Kind kind, float seconds, std::function<bool()> condition);
    void ResumeDue(Moment moment);

private:
    struct Task {
        uint64_t id = 0;
        std::shared_ptr<Component> owner;
        std::optional<Routine> routine;
        /// The innermost of the routines that await one another.
        std::coroutine_handle<> resumeAt;
        bool executing = false;
        bool stopped = false;

        Wait::Kind waitKind = Wait::Kind::NextFrame;
        uint64_t waitFrame = 0;
        double secondsLeft = 0;
        std::function<bool()> condition;
    };

    /// Also counts the wait down, so it is asked once a frame.
    bool FallsDue(Task& task);
    void Resume(const std::shared_ptr<Task>& task);

    std::map<uint64_t, std::shared_ptr<Task>> _tasks;
    std::map<Moment, std::vector<std::shared_ptr<Task>>> _queues;
    std::shared_ptr<Task> _current;
};
