/*
 * Changes scenes at once or in two stages. A faded move records its target and starts the cover
 * darkening; when the cover reports back, the listeners run, the recorded scene is loaded and the
 * lightening begins. The flag that marks a fade is held until after that load, and both kinds of
 * move share the same bookkeeping of target, origin and title count.
 */
#include "framework/navigation/scene_navigator.h"

#include "framework/names.h"
#include "framework/navigation/fade_transition.h"
#include "framework/settings/cache_data.h"
#include "framework/settings/project_setting.h"

namespace {

constexpr int kGameUiNo = 2;
constexpr int kUnlistedNo = -1;

int NumberOf(std::string_view sceneName) {
    static constexpr std::pair<std::string_view, int> kNumbers[] = {
        {SceneName::LEVEL_SELECT, SceneNo::LEVEL_SELECT},
        {SceneName::GAME, SceneNo::GAME},
        {SceneName::GAME_UI, kGameUiNo},
        {SceneName::LOAD, SceneNo::LOAD},
        {SceneName::MODE_SELECT, SceneNo::MODE_SELECT},
        {SceneName::RESULT, SceneNo::RESULT},
        {SceneName::TITLE, SceneNo::TITLE},
    };
    for (const auto& [name, number] : kNumbers) {
        if (name == sceneName) return number;
    }
    return kUnlistedNo;
}

}  // namespace

void SceneNavigator::Init() {
    _fadeTransition = Object()->Add<FadeTransition>();
    Listen(Scenes::Loaded(), &SceneNavigator::OnSceneLoaded);
}

void SceneNavigator::MoveSceneFade(std::string setSceneName) {
    if (_isFading) return;
    _isFading = true;
    // The requested name is dropped when the load scene takes its place.
    BeginMove(NeedToMoveLoadScene() ? SceneName::LOAD : std::move(setSceneName));
    _fadeTransition->FadeOut();
}

void SceneNavigator::MoveToScene(std::string setSceneName) {
    // The fade will load nothing now, so nothing else would lift its cover.
    if (std::exchange(_isFading, false)) _fadeTransition->FadeIn();
    BeginMove(std::move(setSceneName));
    Scenes::Load(_afterSceneName);
}

void SceneNavigator::LoadScene(std::string sceneName) {
    _afterSceneName = std::move(sceneName);
    _beforeSceneName = CurrentSceneName();
    Scenes::Load(_afterSceneName);
}

void SceneNavigator::AddScene(std::string sceneName) {
    Scenes::LoadAdditive(std::move(sceneName));
}

void SceneNavigator::FadeOutEnd() {
    if (!_isFading) return;
    Time::SetScale(1);
    // Raised while the flag is still set, so a listener's own MoveSceneFade() is ignored.
    OnFinishedFadeOut();
    Scenes::Load(_afterSceneName);
    _isFading = false;
    _fadeTransition->FadeIn();
}

int SceneNavigator::CurrentSceneNo() const {
    return NumberOf(CurrentSceneName());
}

void SceneNavigator::OnSceneLoaded(std::string sceneName, bool /*isAdditive*/) {
    OnLoadedScene(NumberOf(sceneName));
}

void SceneNavigator::BeginMove(std::string sceneName) {
    _afterSceneName = std::move(sceneName);
    // Read before the load is requested, so it names the scene being left.
    _beforeSceneName = CurrentSceneName();
    if (_beforeSceneName == SceneName::TITLE) ++_titleCount;
}

bool SceneNavigator::NeedToMoveLoadScene() const {
    const ProjectSetting& project = ProjectSetting::Entity();
    // Requiring at least 2 also keeps the divisor below from being zero.
    if (project.GameType() != GameType::LevelSelect || project.LoadStageNo() < 2) return false;

    const CacheData& cache = CacheData::Entity();
    // With a load stage number of 4 the divisor is 3, so stages 4, 7 and 10 pass. Stage 1 needs
    // its own test, since 0 % 3 is 0 too.
    if (cache.StageNo == 1 || (cache.StageNo - 1) % (project.LoadStageNo() - 1) != 0) return false;
    return CurrentSceneName() == SceneName::LEVEL_SELECT || (CurrentSceneName() == SceneName::RESULT && cache.IsClear);
}
