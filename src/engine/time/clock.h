#pragma once

#include <cstdint>

/// The state behind `Time`, which the engine advances.
struct Clock {
    void BeginFrame();
    /// True while another physics step is due in this frame; each true answer takes one.
    bool TakeStep();
    void RestartStepPhase() { unstepped = 0; }

    uint64_t frame = 0;
    double now = 0;
    /// Game seconds in this frame.
    double delta = 0;
    /// Game seconds that physics has yet to simulate.
    double unstepped = 0;
    float scale = 1;
    float step = 0.02f;
    bool inStep = false;
};
