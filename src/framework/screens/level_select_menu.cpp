// The ready-made level menu.

#include "engine/assets/template.h"
#include "engine/tween/tween_component.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "framework/layers.h"
#include "framework/layout/grid_deployer.h"
#include "framework/names.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/saving/user_data.h"
#include "framework/screens/button_assistant.h"
#include "framework/settings/cache_data.h"
#include "framework/settings/project_setting.h"

namespace {

/// Starts a stage, or shows a lock when the one before has not been reached.
class LevelSelectButtonAssistant : public ButtonAssistant {
public:
    virtual void SetStageNo(int stageNo) {
        _stageNo = stageNo;
        // Padding to five digits turns stage 7 into "00007", so names sort in number order.
        Object()->SetName(fmt::format("{:05}", stageNo));
        UpdateUI();
    }

private:
    int _stageNo = 1;
    SpriteName _lockSprite;
    Ref<UILabel> _stageNoText;
    FIELDS(_stageNo, _lockSprite, _stageNoText)

    void Created() override { UpdateUI(); }

    // A stage is open when the number before it is at most the high score: with a score of 0,
    // stage 1 passes as 0 <= 0 and stage 2 locks as 1 <= 0 fails. Locking goes one way, as nothing
    // here puts back the sprite, button or label.
    void UpdateUI() {
        _stageNoText->SetText(std::to_string(_stageNo));
        if (_stageNo - 1 <= UserData::HighScore()) return;
        Get<UISprite>()->SetSpriteName(_lockSprite);
        Get<UISprite>()->MakePixelPerfect();
        Button()->SetEnabled(false);
        Hide(_stageNoText);
    }

    void OnClick() override {
        ButtonAssistant::OnClick();
        // Stored before the move, so that the next scene finds the chosen stage.
        CacheData::Entity().StageNo = _stageNo;
        SceneNavigator::Instance()->MoveSceneFade(SceneName::GAME);
    }
};

/// Pages, called tables, of stage buttons. The object's own `GridDeployer` lays the tables out side by side.
class LevelSelectMenu final : public Component {
    static constexpr float kMoveSeconds = 0.3f;

    /// Columns and rows of a table.
    Vec2 _buttonNumInTable{};
    /// From column to column, and from row to row.
    Vec2 _space{};
    // Both paging buttons must lie outside this object, because `Recreate` destroys all its
    // children.
    Ref<ButtonAssistant> _backTableButton;
    Ref<ButtonAssistant> _nextTableButton;
    /// Placed once for each stage. Its root carries a `LevelSelectButtonAssistant`.
    Template _stageButton;
    FIELDS(_buttonNumInTable, _space, _backTableButton, _nextTableButton, _stageButton)

    std::vector<Ref<SceneObject>> _tableList;
    int _currentTableNo = 0;

    // Fractions are cut off and at least 1 is kept, so the divisions by `ButtonsPerTable` never
    // meet zero.
    int Columns() const { return std::max(static_cast<int>(_buttonNumInTable.x), 1); }
    int ButtonsPerTable() const { return Columns() * std::max(static_cast<int>(_buttonNumInTable.y), 1); }
    int LastTableNo() const { return static_cast<int>(_tableList.size()) - 1; }

    void FirstActive() override {
        Listen(_backTableButton->onClick, [this] { MoveTable(false); });
        Listen(_nextTableButton->onClick, [this] { MoveTable(true); });
        Recreate();
        // Opens on the table of the current stage: with 9 buttons per table, stage 10 gives (10 -
        // 1) / 9 = 1, the second table. The clamp catches a number beyond the last stage. This
        // must follow `Recreate`, which fills the list that `LastTableNo` counts.
        _currentTableNo = std::clamp((CacheData::Entity().StageNo - 1) / ButtonsPerTable(), 0, LastTableNo());
        Object()->SetLocalPosition(GetMovePostion());
        UpdateMoveTableButton();
    }

    void Recreate() {
        // Destruction waits for the end of the frame, and the old tables must be out of the layout before then.
        for (const Ref<SceneObject> child : Object()->Children()) {
            Hide(child);
            child->SetParent(nullptr);
            Destroy(child);
        }
        _tableList.clear();

        // Made before the loop, so even with no stages there is one table, and `LastTableNo` never
        // falls below the clamps' lower bound of 0.
        Ref<SceneObject> table = CreateTable();
        for (int index = 0; index < ProjectSetting::Entity().StageNum; ++index) {
            // The first table exists already, hence `index > 0`. With 9 per table, index 9 opens
            // the second.
            if (index > 0 && index % ButtonsPerTable() == 0) table = CreateTable();
            if (_stageButton) _stageButton.Place(table)->Get<LevelSelectButtonAssistant>()->SetStageNo(index + 1);
        }

        for (const Ref<SceneObject> filled : _tableList) {
            const Ref<GridDeployer> grid = filled->Get<GridDeployer>();
            grid->SetNextPivot(GridDeployer::PivotType::First);
            grid->SetSpace(_space);
            grid->SetLimit(Columns());
            grid->Deploy();
        }
        Get<GridDeployer>()->Deploy();
    }

    Ref<SceneObject> CreateTable() {
        const Ref<SceneObject> table = SceneObject::Create("Table", Object());
        table->SetLayer(Layers::UI);
        table->Add<GridDeployer>();
        return _tableList.emplace_back(table);
    }

    Vec3 GetMovePostion() const {
        Vec3 position = Object()->LocalPosition();
        // Each table further shifts the row left by one spacing: table number 2 at a spacing of
        // 640 gives x = -1280.
        position.x = -static_cast<float>(_currentTableNo) * Get<GridDeployer>()->Space().x;
        return position;
    }

    void MoveTable(bool isRight) {
        _currentTableNo = std::clamp(_currentTableNo + (isRight ? 1 : -1), 0, LastTableNo());
        // The target comes from the table number, not from the present x, so a press in mid-slide
        // still ends on a whole table.
        PositionTween::Begin(Object(), kMoveSeconds, GetMovePostion())->SetCurve(Ease::InOutSine);
        UpdateMoveTableButton();
    }

    void UpdateMoveTableButton() {
        _backTableButton->Object()->SetActive(_currentTableNo > 0);
        _nextTableButton->Object()->SetActive(_currentTableNo < LastTableNo());
    }
};

REGISTER_COMPONENT(LevelSelectButtonAssistant)
REGISTER_COMPONENT(LevelSelectMenu)

}  // namespace
