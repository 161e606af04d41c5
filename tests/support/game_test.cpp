/*
 * Plays the whole game from a test: it boots, taps, and restarts the program. `Boot` stores the
 * stage position and then calls `Launch`, which starts the game on the scripted host and waits for
 * a ready stage; `BootStage` and `PlayStage` build on it. Provided stages are also remembered
 * here, because `Relaunch` makes a new engine and hands them over again before launching.
 */
#include "support/game_test.h"

#include "core/game.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/ui_input.h"
#include "engine/visual/camera.h"

void GameTest::Boot(int position) {
    CommonDefine::SetCurrentStage(position);
    Launch();
}

void GameTest::BootStage(std::string yaml, int position) {
    ProvideStage(position, std::move(yaml));
    Boot(position);
}

void GameTest::PlayStage(std::string yaml, int position) {
    BootStage(std::move(yaml), position);
    StartTap();
}

void GameTest::BootScene(std::string name) {
    Game::Boot(host, std::move(name));
    RunFrames(2);
}

void GameTest::ProvideStage(int position, std::optional<std::string> yaml) {
    const std::string path = "stages/" + CommonDefine::StageAddress(CommonDefine::GetStageIndexByOrder(position));
    Resources::Provide(path, yaml);
    // An absent text is remembered as well, so a stage made missing is still missing after
    // `Relaunch`.
    _providedStages[path] = std::move(yaml);
}

void GameTest::SaveToDisk() {
    // The folder lives as long as the fixture. Another call would delete it, with the saves in it,
    // and make a new one.
    Restart({.saveFolder = _saveFolder.emplace().Path()});
}

void GameTest::Relaunch() {
    engine->Quit();
    // The argument is evaluated before `Restart` stops the engine, so the options are read from
    // the one still running.
    Restart(Engine::Options());
    for (const auto& [path, yaml] : _providedStages) Resources::Provide(path, yaml);
    Launch();
}

bool GameTest::RunUntilReloaded(Ref<GameManager> old, float realSeconds) {
    // `old` turns null once its object is gone. `Launch` passes null, so there only readiness is
    // waited for.
    const bool isReady = RunUntil([&] { return !old && Game::IsStageReady(); }, realSeconds);
    // A stage that arrived at the end of that frame has yet to be first active.
    RunFrames(1);
    return isReady;
}

void GameTest::Launch() {
    Game::Boot(host);
    ASSERT_TRUE(RunUntilReloaded(nullptr)) << "the play scene did not finish loading";
}

void GameTest::StartTap() {
    Tap(Screen::Size() * 0.5f);
}

void GameTest::ShootAt(std::string_view name) {
    // A failed assertion leaves only this method, so the tap is skipped but the calling test goes
    // on.
    ASSERT_TRUE(Find(name)) << "there is no " << name;
    Tap(Camera::Main()->WorldToScreen(Find(name)->Position()));
}

void GameTest::Click(std::string_view name) {
    std::optional<Vec2> point;
    const auto findPoint = [&] {
        for (const UIInput::Area& area : UIInput::Areas()) {
            // With several clickable areas of that name, the last one listed gives the point.
            if (area.object->Name() == name && UIInput::CanClick(area.object)) point = area.rect.Centre();
        }
        return point.has_value();
    };
    ASSERT_TRUE(RunUntil(findPoint)) << name << " never became clickable";
    Tap(*point);
}

int GameTest::PlayingCount(std::string_view clip) {
    return static_cast<int>(std::ranges::count_if(AudioSource::All(), [&](Ref<AudioSource> source) {
        return source->IsPlaying() && source->Clip()->Name() == clip;
    }));
}
