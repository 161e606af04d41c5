#pragma once

/// Stops work that data has made to start itself again, before it overflows the stack.
class RecursionLimit {
public:
    /// Runs `work`, unless that would nest too deeply: then it calls `report`, and nothing more runs until the
    /// outermost work has returned, so that work which branches ends too.
    template <class Work, class Report>
    void Run(const Work& work, const Report& report) {
        if (_depth == 0) _reached = false;
        if (_reached) return;
        if (_depth == kDeepest) {
            _reached = true;
            report();
            return;
        }
        const Level level(_depth);
        work();
    }

private:
    static constexpr int kDeepest = 64;

    struct Level {
        explicit Level(int& depth) : depth(++depth) {}
        ~Level() { --depth; }
        int& depth;
    };

    int _depth = 0;
    bool _reached = false;
};
