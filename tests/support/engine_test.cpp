/*
 * Runs an engine for each test with log printing turned down, and judges the test by what was
 * logged. A listener keeps each line, and errors a second time in a list that the destructor turns
 * into test failures. `TakeErrors` empties that list, which is how a test accepts errors it meant
 * to cause. The waiting helpers count engine frames instead of reading a clock.
 */
#include "support/engine_test.h"

#include "engine/device/input.h"

namespace {

int FramesIn(float seconds) {
    // Rounding to the nearest frame keeps a float product that lands just under a whole number
    // from losing one.
    return static_cast<int>(std::lround(seconds * Time::kFramesPerSecond));
}

}  // namespace

EngineTest::EngineTest() {
    Log::PrintFrom(Log::Level::Silent);
    Log::SetListener([this](Log::Level level, std::string_view text) {
        _lines.emplace_back(text);
        if (level == Log::Level::Error) _errors.emplace_back(text);
    });
    // The listener is already in place, so errors from the engine's start are caught too.
    engine.emplace();
}

EngineTest::~EngineTest() {
    // The engine stops while the listener still works, so errors logged during shutdown count. The
    // listener holds `this` and has to be removed before the members go.
    engine.reset();
    Log::SetListener({});
    for (const std::string& error : _errors) ADD_FAILURE() << "logged error: " << error;
}

void EngineTest::Restart(EngineOptions options) {
    engine.reset();
    engine.emplace(std::move(options));
}

Ref<SceneObject> EngineTest::Place(std::string_view yaml) {
    try {
        return Template::From(Data::Parse(yaml, "test.yaml"), "Root").Place();
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        return {};
    }
}

void EngineTest::Reload() {
    if (!Scenes::Exists("Empty")) Resources::Provide("scenes/Empty", "{}");
    Scenes::Load("Empty");
    RunFrames(1);
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine->RunFrame();
}

void EngineTest::RunSeconds(float realSeconds) {
    RunFrames(FramesIn(realSeconds));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float realSeconds) {
    // The condition is tested before each frame, so one that already holds runs none. It is called
    // again for the result, so it must bear being called twice in a row.
    for (int left = FramesIn(realSeconds); left > 0 && !condition(); --left) engine->RunFrame();
    return condition();
}

void EngineTest::Tap(Vec2 point) {
    Input::QueuePress(point);
    Input::QueueRelease(point);
    RunFrames(2);
}

Ref<SceneObject> EngineTest::Find(std::string_view name) {
    for (const Ref<SceneObject> root : Scenes::Roots()) {
        // Each root is searched to the bottom before the next, so a nested match under an earlier
        // root wins over a later root.
        if (root->Name() == name) return root;
        if (const Ref<SceneObject> found = root->FindDescendant(name)) return found;
    }
    return {};
}

std::vector<std::string> EngineTest::TakeErrors() {
    // Only the error list is emptied. `_lines` keeps the text, so `Logged` still finds it.
    return std::exchange(_errors, {});
}

bool EngineTest::Logged(std::string_view text) const {
    return std::ranges::any_of(_lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not within {} of ({}, {}, {})", actual.x,
                                                      actual.y, actual.z, tolerance, expected.x, expected.y,
                                                      expected.z);
}
