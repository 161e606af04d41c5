#pragma once

#include "framework/singleton_component.h"

class FadeTransition;

/// The one place where scenes are changed: directly, or behind a short fade to black.
class SceneNavigator final : public SingletonComponent<SceneNavigator> {
public:
    /// Ignored while the screen is darkening for another move.
    void MoveSceneFade(std::string setSceneName);
    /// Replaces all scenes, and calls off a faded move.
    void MoveToScene(std::string setSceneName);
    /// Replaces all scenes, without counting as a move.
    void LoadScene(std::string sceneName);
    void AddScene(std::string sceneName);
    /// For the fade to call when the screen is dark.
    void FadeOutEnd();

    bool IsFading() const { return _isFading; }
    const std::string& CurrentSceneName() const { return Scenes::CurrentName(); }
    int CurrentSceneNo() const;
    const std::string& BeforeSceneName() const { return _beforeSceneName; }
    /// How many moves started in the title scene.
    int TitleCount() const { return _titleCount; }

    Event<> OnFinishedFadeOut;
    /// Raised with the number of every scene that is loaded, added ones included.
    Event<int> OnLoadedScene;

private:
    void Init() override;
    void OnSceneLoaded(std::string sceneName, bool isAdditive);
    void BeginMove(std::string sceneName);
    bool NeedToMoveLoadScene() const;

    bool _isFading = false;
    std::string _afterSceneName;
    std::string _beforeSceneName;
    int _titleCount = 0;
    Ref<FadeTransition> _fadeTransition;
};
