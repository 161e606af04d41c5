#pragma once

#include "core/game_manager.h"
#include "support/engine_test.h"
#include "support/scripted_host.h"
#include "support/temporary_folder.h"

/// The whole game on the scripted host. Saved values and `host` can be set up before booting.
class GameTest : public EngineTest {
protected:
    /// A position with no tutorial, no tutorial text and no prize room.
    static constexpr int kPlainPosition = 4;

    /// Starts the game at a position, and runs until the stage waits for its start tap.
    void Boot(int position);
    /// The same, with a stage given as YAML text.
    void BootStage(std::string yaml, int position = kPlainPosition);
    /// Boots that stage and makes the start tap.
    void PlayStage(std::string yaml, int position = kPlainPosition);
    /// Starts the game in another scene, and runs until that is up.
    void BootScene(std::string name);

    /// Puts YAML text in place of a position's stage, or with nothing makes it missing. It holds across `Relaunch`.
    void ProvideStage(int position, std::optional<std::string> yaml);
    /// Keeps the saved game on disk from here on, as `Relaunch` needs. It restarts the engine, so call it first.
    void SaveToDisk();
    /// Quits, and starts the program again at whatever position was saved.
    void Relaunch();
    /// Runs until a play scene other than this one is ready. False if none came in time.
    bool RunUntilReloaded(Ref<GameManager> old, float realSeconds = 10);

    /// The first tap of a stage.
    void StartTap();
    /// Presses where the main camera shows that object.
    void ShootAt(std::string_view name);
    /// Waits until the active interface element of that name can be clicked, and clicks it.
    void Click(std::string_view name);

    static Ref<GameManager> Manager() { return GameManager::Instance(); }
    static EGameState State() { return Manager()->State(); }
    /// How many sources are playing the clip of that name.
    static int PlayingCount(std::string_view clip);

    std::shared_ptr<ScriptedHost> host = std::make_shared<ScriptedHost>();

private:
    void Launch();

    std::optional<TemporaryFolder> _saveFolder;
    std::map<std::string, std::optional<std::string>> _providedStages;
};
