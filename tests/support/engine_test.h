#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"

/// A running engine with an empty scene. A logged error fails the test unless `TakeErrors` collected it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Stops the engine and starts a new one.
    void Restart(EngineOptions options = {});
    /// Places a template given as YAML text and returns its root. A faulty one logs an error.
    Ref<SceneObject> Place(std::string_view yaml);
    /// Replaces everything with an empty scene, as a plain load does.
    void Reload();

    void RunFrames(int count);
    void RunSeconds(float realSeconds);
    /// False if the condition did not come true in time.
    bool RunUntil(const std::function<bool()>& condition, float realSeconds = 10);
    /// Presses and releases at a screen point, which takes two frames.
    void Tap(Vec2 point);

    /// The first object of that name, hidden or not.
    static Ref<SceneObject> Find(std::string_view name);
    template <class T>
    static Ref<T> Find(std::string_view name) {
        return Find(name)->Get<T>();
    }

    std::vector<std::string> TakeErrors();
    /// Whether any line logged so far, at any level, contains the text.
    bool Logged(std::string_view text) const;

    std::optional<Engine> engine;

private:
    std::vector<std::string> _errors;
    std::vector<std::string> _lines;
};

/// Whether two points lie within `tolerance` of each other.
testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);
