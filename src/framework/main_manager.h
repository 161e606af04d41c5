#pragma once

#include "engine/assets/addresses.h"
#include "engine/device/device.h"
#include "framework/singleton_component.h"

/// The start-up object. It carries the framework's managers, and the few values that outlive the play scene.
class MainManager final : public SingletonComponent<MainManager> {
public:
    /// Once, before the first scene is loaded.
    static void CreateSelf();

    bool IsChineseLanguage() const { return CurrentLanguage == Language::ChineseSimplified; }

    void ApplicationPaused(bool paused) override;
    void ApplicationQuitting() override;

    /// The device's language at start-up.
    Language CurrentLanguage = Language::English;
    /// Whether the developer's part of the heads-up display is shown.
    bool ShowUI = true;
    bool IsPressRetryButton = false;
    /// The hint tutorial has not been shown in this run.
    bool ShouldShowHintStage12 = true;
    /// The template that was preloaded after the last win.
    TemplateLoad NextStage;

private:
    void Init() override;
};
