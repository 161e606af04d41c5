// The ready-made buttons that ask the host for something.

#include "framework/native/ad_manager.h"
#include "framework/native/common_native_manager.h"
#include "framework/native/ranking_manager.h"
#include "framework/native/share_manager.h"
#include "framework/saving/user_data.h"
#include "framework/screens/button_assistant.h"
#include "framework/utility/transform_extension.h"

namespace {

/// Opens the maker's page of other games, and wears a badge when that has not been seen for a while.
class HouseAdButtonAssistant final : public ButtonAssistant {
    /// In days.
    static constexpr int INTERVAL_MOREAPPS_LASTVIEW = 10;

    Ref<SceneObject> _newBadge;
    FIELDS(_newBadge)

    void FirstActive() override {
        const int days = DateTime::Now().WholeDaysSince(UserData::TimeOfPushedHouseAdButton());
        _newBadge->SetActive(days >= INTERVAL_MOREAPPS_LASTVIEW);
    }

    void OnClick() override {
        ButtonAssistant::OnClick();
        Hide(_newBadge);
        UserData::SetTimeOfPushedHouseAdButton(DateTime::Now());
        CommonNativeManager::Instance()->ShowCommonWeb();
    }
};

/// The offer wall's button. The wall is switched off, so it gives its place to the button of the maker's page.
class TitleAdButtonAssistant final : public ButtonAssistant {
    Ref<SceneObject> _houseAdButton;
    FIELDS(_houseAdButton)

    void Created() override {
        Hide(Object());
        if (_houseAdButton) TransformExtension::SetLocalPositionX(_houseAdButton, 0);
    }

    void OnClick() override {
        ButtonAssistant::OnClick();
        AdManager::Instance()->ShowWallAd();
    }
};

/// Opens the leaderboard.
class RankingButtonAssistant final : public ButtonAssistant {
    void OnClick() override {
        ButtonAssistant::OnClick();
        RankingManager::Instance()->ShowLeaderBoard();
    }
};

/// Shares the last result.
class TweetButtonAssistant final : public ButtonAssistant {
    ShareLocation _location = ShareLocation::Title;
    FIELDS(_location)

    void OnClick() override {
        ButtonAssistant::OnClick();
        ShareManager::Instance()->Tweet(_location);
    }
};

REGISTER_COMPONENT(HouseAdButtonAssistant)
REGISTER_COMPONENT(TitleAdButtonAssistant)
REGISTER_COMPONENT(RankingButtonAssistant)
REGISTER_COMPONENT(TweetButtonAssistant)

}  // namespace
