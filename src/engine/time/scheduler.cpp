/*
 * Runs coroutines as tasks, each tied to a component, and resumes them at three kinds of moment:
 * in the frame, at a physics step and at the end of the frame. Start runs a task up to its first
 * wait, where Wait hands it to Suspend, which queues it until ResumeDue finds it due. Stop takes a
 * task out of _tasks at once but leaves it in its queue, where ResumeDue skips it.
 */
#include "engine/time/scheduler.h"

#include "engine/scene/component.h"
#include "engine/system.h"
#include "engine/time/clock.h"

namespace {

/// Keeps a wait of a whole number of frames from slipping a frame through rounding.
constexpr double kWaitTolerance = 1e-5;

// Never reused, also across engines, so that an old handle stays harmless.
uint64_t lastTaskId = 0;

Scheduler::Moment MomentOf(Wait::Kind kind) {
    if (kind == Wait::Kind::PhysicsStep) return Scheduler::Moment::PhysicsStep;
    return kind == Wait::Kind::EndOfFrame ? Scheduler::Moment::EndOfFrame : Scheduler::Moment::Frame;
}

}  // namespace

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    const auto task = std::make_shared<Task>();
    task->id = ++lastTaskId;
    task->owner = owner.KeepAlive();
    // Read before the move below, which empties the routine's own handle.
    task->resumeAt = routine._frame;
    task->routine.emplace(std::move(routine));
    _tasks.emplace(task->id, task);
    ++owner._routineCount;
    Resume(task);
    return RoutineHandle(task->id);
}

void Scheduler::Stop(uint64_t id) {
    const auto entry = _tasks.extract(id);
    if (!entry) return;
    Task& task = *entry.mapped();
    task.stopped = true;
    --task.owner->_routineCount;
    // A frame cannot be destroyed while its code runs, so a routine stopped from within is left
    // for Resume to destroy.
    if (!task.executing) task.routine.reset();
}

void Scheduler::StopAll(const Component& owner) {
    std::vector<uint64_t> owned;
    for (const auto& [id, task] : _tasks) {
        if (task->owner.get() == &owner) owned.push_back(id);
    }
    // Stop erases from _tasks, so the ids are gathered before the first call.
    for (const uint64_t id : owned) Stop(id);
}

void Scheduler::Suspend(std::coroutine_handle<> resumeAt, Wait::Kind kind, float seconds,
                        std::function<bool()> condition) {
    _current->resumeAt = resumeAt;
    _current->waitKind = kind;
    _current->waitFrame = Time::FrameCount();
    _current->secondsLeft = seconds;
    _current->condition = std::move(condition);
    _queues[MomentOf(kind)].push_back(_current);
}

bool Scheduler::FallsDue(Task& task) {
    if (MomentOf(task.waitKind) != Moment::Frame) return true;
    if (task.waitKind == Wait::Kind::Condition) {
        std::optional<bool> met;
        task.owner->Guarded([&] { met = task.condition(); });
        // Without an answer the condition did not finish, and the routine ends instead of asking
        // again.
        if (!met) Stop(task.id);
        return met.value_or(false);
    }
    if (task.waitFrame == Time::FrameCount()) return false;
    // At scale 1, Seconds(0.05f) loses 1/60 in each of three frames and is due in the third, where
    // the tolerance absorbs the tiny rest. NextFrame starts from 0, so its first count makes it
    // due.
    task.secondsLeft -= task.waitKind == Wait::Kind::GameSeconds ? PerRun<Clock>().delta : 1.0 / Time::kFramesPerSecond;
    return task.secondsLeft <= kWaitTolerance;
}

void Scheduler::ResumeDue(Moment moment) {
    std::vector<std::shared_ptr<Task>>& queue = _queues[moment];
    std::vector<std::shared_ptr<Task>> waiting;
    // The queue is emptied first, so a wait that begins during this pass is left for the next one.
    for (const std::shared_ptr<Task>& task : std::exchange(queue, {})) {
        if (task->stopped) continue;
        if (!FallsDue(*task)) {
            waiting.push_back(task);
        } else if (!task->stopped) {
            Resume(task);
        }
    }
    // These began before whatever was queued during the pass, so they go in front.
    queue.insert(queue.begin(), waiting.begin(), waiting.end());
}

void Scheduler::Resume(const std::shared_ptr<Task>& task) {
    // A routine can start another, which runs inside this call, so the outer task is put back
    // afterwards.
    const std::shared_ptr<Task> outer = std::exchange(_current, task);
    task->executing = true;
    task->resumeAt.resume();
    task->executing = false;
    _current = outer;

    // True once the outermost routine has ended; await_resume then rethrows what it threw, if
    // anything.
    if (task->routine->await_ready()) {
        task->owner->Guarded([&] { task->routine->await_resume(); });
        Stop(task->id);
    }
    if (task->stopped) task->routine.reset();
}

void Wait::await_suspend(std::coroutine_handle<> routine) {
    PerRun<Scheduler>().Suspend(routine, _kind, _seconds, std::move(_condition));
}

Wait NextFrame() {
    return Wait(Wait::Kind::NextFrame);
}

Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

Wait NextPhysicsStep() {
    return Wait(Wait::Kind::PhysicsStep);
}

Wait Seconds(float seconds) {
    return Wait(Wait::Kind::GameSeconds, seconds);
}

Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealSeconds, seconds);
}

Wait Until(std::function<bool()> condition) {
    return Wait(Wait::Kind::Condition, 0, std::move(condition));
}

bool RoutineHandle::IsRunning() const {
    return PerRun<Scheduler>().IsRunning(_id);
}

void RoutineHandle::Stop() const {
    PerRun<Scheduler>().Stop(_id);
}

Wait RoutineHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}
