// The ready-made labels of scores and stage numbers.

#include "engine/ui/ui_label.h"
#include "framework/saving/user_data.h"
#include "framework/settings/cache_data.h"
#include "framework/utility/string_extensions.h"

namespace {

/// Writes a value into the label of its object.
class FormattedLabel : public Component {
protected:
    void Write(std::string_view value) { Get<UILabel>()->SetText(StringExtensions::Format(_textFormat, value)); }

private:
    std::string _textFormat = "{0}";
    FIELDS(_textFormat)
};

/// The best score.
class BestLabel : public FormattedLabel {
    void FirstActive() override { Write(std::to_string(UserData::HighScore())); }
};

class TitleBestLabel final : public BestLabel {};

/// The best score, with its caption.
class TitleRecordLabel final : public Component {
    void FirstActive() override { Get<UILabel>()->SetText(fmt::format("Best {}", UserData::HighScore())); }
};

/// The running score, as it is told.
class GameScoreLabel final : public FormattedLabel {
    CALLS(UpdateText)

    void UpdateText(int score) { Write(std::to_string(score)); }
};

/// The stage's number, with two digits or more.
class GameStageNoLabel final : public FormattedLabel {
    void FirstActive() override { Write(fmt::format("{:02}", CacheData::Entity().StageNo)); }
};

/// The last score.
class ResultLabel final : public FormattedLabel {
    void FirstActive() override { Write(fmt::format("{:.7g}", CacheData::Entity().CurrentScore)); }
};

/// Stays shown only after a new record.
class NewRecordObject final : public Component {
    void FirstActive() override { Object()->SetActive(CacheData::Entity().IsNewRecored); }
};

REGISTER_COMPONENT(BestLabel)
REGISTER_COMPONENT(TitleBestLabel)
REGISTER_COMPONENT(TitleRecordLabel)
REGISTER_COMPONENT(GameScoreLabel)
REGISTER_COMPONENT(GameStageNoLabel)
REGISTER_COMPONENT(ResultLabel)
REGISTER_COMPONENT(NewRecordObject)

}  // namespace
