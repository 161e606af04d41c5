// The ready-made loading screen.

#include "engine/base/random.h"
#include "engine/ui/ui_progress_bar.h"
#include "framework/names.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/screens/button_assistant.h"

namespace {

/// A backdrop that the loading screen needs only when it is not laid over another scene.
class LoadSceneBack final : public Component {
    void FirstActive() override {
        if (Scenes::CurrentName() == SceneName::LOAD) return;
        Hide(Object());
        Destroy(Object());
    }
};

/// Starts the game once the bar is full.
class LoadEndButtonAssistant final : public ButtonAssistant {
public:
    void ChangeInteractable(bool isInteractable) { Button()->SetEnabled(isInteractable); }

private:
    void OnClick() override {
        ButtonAssistant::OnClick();
        SceneNavigator::Instance()->MoveSceneFade(SceneName::GAME);
    }
};

/// Fills a bar in three spurts, each after a wait, all of random length.
class LoadProgressBar final : public Component {
    /// Game seconds in all.
    static constexpr float LOAD_TIME_MIN = 4;
    static constexpr float LOAD_TIME_MAX = 5;

    /// Shown while it loads.
    Ref<SceneObject> _loadTitleLabel;
    Ref<LoadEndButtonAssistant> _loadEndButton;
    FIELDS(_loadTitleLabel, _loadEndButton)

    Ref<UIProgressBar> _scrollBar;
    float _loadTime = 0;
    // Each phase's share of the time and of the bar.
    std::vector<float> _loadTimePerList;
    std::vector<float> _waitTimePerList;
    std::vector<float> _progressPerList;
    float _totalTimePer = 0;
    float _totalProgressPer = 0;

    bool _isWaiting = true;
    size_t _loadNo = 0;
    size_t _waitingNo = 0;
    /// The bar's size before this phase, and its growth in it.
    float _progress = 0;
    float _addtionalProgress = 0;
    /// This phase's length, and the time spent in it.
    float _updateLimit = 0;
    float _updateCount = 0;

    static float Share(int lowest, int highest) { return static_cast<float>(Random::Range(lowest, highest + 1)); }

    void Created() override {
        _scrollBar = Get<UIProgressBar>();
        _scrollBar->SetValue(0);
        Show(_loadTitleLabel);
        _loadEndButton->ChangeInteractable(false);

        _loadTime = Random::Range(LOAD_TIME_MIN, LOAD_TIME_MAX);
        for (const float share : {Share(5, 19), Share(20, 39), Share(5, 19)}) AddLoadTimePer(share);
        for (const float share : {Share(5, 19) + 0.2f, Share(5, 19), Share(20, 39)}) AddWaitTimePer(share);
        for (const float share : {Share(40, 59), Share(40, 59), Share(20, 29)}) AddProgresPer(share);
        StartNextAction();
    }

    void AddLoadTimePer(float share) { _totalTimePer += _loadTimePerList.emplace_back(share); }
    void AddWaitTimePer(float share) { _totalTimePer += _waitTimePerList.emplace_back(share); }
    void AddProgresPer(float share) { _totalProgressPer += _progressPerList.emplace_back(share); }

    void StartNextAction() {
        const float timeShare = _isWaiting ? _waitTimePerList[_waitingNo] : _loadTimePerList[_loadNo];
        _updateLimit = _loadTime * timeShare / _totalTimePer;
        _addtionalProgress = _isWaiting ? 0 : _progressPerList[_loadNo] / _totalProgressPer;
        _updateCount = 0;
    }

    void Frame() override {
        _updateCount = std::min(_updateLimit, _updateCount + Time::Delta());
        _scrollBar->SetValue(_progress + _updateCount * _addtionalProgress / _updateLimit);
        if (_updateCount < _updateLimit) return;

        ++(_isWaiting ? _waitingNo : _loadNo);
        _isWaiting = !_isWaiting;
        _progress += _addtionalProgress;
        if (_loadNo < _loadTimePerList.size()) return StartNextAction();

        _scrollBar->SetValue(1);
        _loadEndButton->ChangeInteractable(true);
        Hide(_loadTitleLabel);
        SetEnabled(false);
    }
};

REGISTER_COMPONENT(LoadSceneBack)
REGISTER_COMPONENT(LoadEndButtonAssistant)
REGISTER_COMPONENT(LoadProgressBar)

}  // namespace
