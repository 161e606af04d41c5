#pragma once

#include "engine/tween/timeline.h"

/// Drives tweens and calls that lie along its own line of time.
class SequenceTimeline final : public Timeline {
public:
    explicit SequenceTimeline(Component& maker) : Timeline(maker, 0) {}

    /// At `time` plus the tween's own delay.
    void Add(double time, std::shared_ptr<Timeline> tween);
    void Add(double time, Callback call);
    void AddInterval(float seconds);
    /// Where a joined tween goes.
    double LastInsertTime() const { return _lastInsertTime; }

    void Forget() override;
    void End() override;

private:
    /// A tween or a call.
    struct Item {
        double start;
        std::shared_ptr<Timeline> tween;
        Callback call;
    };

    void Place(Item item, double length);
    void Show(double progress, int lap) override;
    void RunForward();
    void RunBack();
    void Return() override;
    /// Takes new start values, so that relative tweens go on from where the last loop left things.
    void NextLap() override;

    /// By start time, and for equal times in the order added.
    std::vector<Item> _items;
    double _lastInsertTime = 0;
    double _time = 0;
    /// How many items time has reached.
    size_t _reached = 0;
};
