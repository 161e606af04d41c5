#pragma once

#include "framework/native/host.h"
#include "framework/singleton_component.h"

class CommonNativePlugin;

/// The game's front end for analytics, the store page and the maker's web page.
class CommonNativeManager final : public SingletonComponent<CommonNativeManager> {
public:
    static constexpr char FLURRY_GAME_START_KEY[] = "T_GAME_START";
    static constexpr char FLURRY_PLAY_COUNT_KEY_FORMAT[] = "PLAY_COUNT:{0}";
    static constexpr char FLURRY_STAGE_CLEAR_KEY_FORMAT[] = "STAGE_{0}_CLEAR";

    Host& CommonAndroidPlugin() const;

    void ReportAnalytic(const std::string& key);
    void ReportTenjinAnalytic(const std::string& key);
    /// Reports the play counts 1 to 10, then every 10th to 100, every 100th to 1000, and so on to 100000.
    void ReportPlayCountToFlurryIfneeded();
    void ReportClearStageNo(int stageNo);

    void ShowAppStoreInApp(int id);
    void ShowCommonWeb();
    void ShowReviewPopUp();

private:
    void Init() override;
    void OnLoadedScene(int level);

    Ref<CommonNativePlugin> _commonNativePlugin;
};
