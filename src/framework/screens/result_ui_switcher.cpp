/*
 * When first active, works out how the last stage ended from `CacheData` and `ProjectSetting`,
 * then enables or disables the components at and below its object to match.
 */
#include "engine/scene/component.h"
#include "framework/settings/cache_data.h"
#include "framework/settings/project_setting.h"
#include "framework/utility/enum_flags_attribute.h"

namespace {

/// Switches an element of the result screen on or off by the outcome and by the shape of the game.
class ResultUISwitcher final : public Component {
    enum class ResultType { GameOver = 1, AllClear = 2, Clear = 4 };

    EnumFlagsAttribute<ResultType> _targetResultType;
    EnumFlagsAttribute<GameType> _targetGameType;
    FIELDS(_targetResultType, _targetGameType)

    void FirstActive() override { UpdateState(); }

    static ResultType Outcome() {
        const ProjectSetting& project = ProjectSetting::Entity();
        if (!CacheData::Entity().IsClear) return ResultType::GameOver;
        // With 10 stages, clearing stage 10 is `AllClear` and stage 9 is `Clear`. A `Mini` game
        // has no next stage, so any clear counts as the last.
        const bool isLast = CacheData::Entity().StageNo >= project.StageNum || project.GameType() == GameType::Mini;
        return isLast ? ResultType::AllClear : ResultType::Clear;
    }

    void UpdateState() {
        // Both sets must match, so a set left empty keeps the element off.
        const bool isOn = _targetResultType.Has(Outcome()) && _targetGameType.Has(ProjectSetting::Entity().GameType());
        for (const Ref<Component> component : Object()->GetAllInChildren<Component>()) {
            // Compared by id, so that the switcher does not disable itself.
            if (component.Id() != Id()) component->SetEnabled(isOn);
        }
    }
};

REGISTER_COMPONENT(ResultUISwitcher)

}  // namespace
