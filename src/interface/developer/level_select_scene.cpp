#include "core/common_define.h"
#include "engine/ui/ui_grid.h"
#include "interface/developer/developer_tools.h"
#include "interface/developer/level_select_tile.h"

namespace {

/// The developers' list of every play position, and after them of the templates that no position places.
class LevelSelectScene final : public Component {
    Ref<LevelSelectTile> _tileTemplate;
    Ref<UIGrid> _grid;
    int _from = 1;
    FIELDS(_tileTemplate, _grid, _from)

    void FirstActive() override {
        // The trial position plays its own template again.
        DeveloperTools::EndTrial();
        Hide(_tileTemplate);
        for (int position = std::max(1, _from); position <= CommonDefine::MaxStage(); ++position) {
            const Ref<SceneObject> tile = Copy(_tileTemplate, _grid);
            tile->SetName(fmt::format("Position{}", position));
            tile->Get<LevelSelectTile>()->Index = position;
            Show(tile);
        }
        for (const int stage : DeveloperTools::StagesOutsideTheOrder()) {
            const Ref<SceneObject> tile = Copy(_tileTemplate, _grid);
            tile->SetName(fmt::format("Outside{}", stage));
            tile->Get<LevelSelectTile>()->OutsideStage = stage;
            Show(tile);
        }
        _grid->Arrange();
    }
};

REGISTER_COMPONENT(LevelSelectScene)

}  // namespace
