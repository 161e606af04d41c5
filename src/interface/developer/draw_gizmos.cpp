#include <glm/gtc/matrix_transform.hpp>

#include "core/game_manager.h"
#include "engine/scene/scenes.h"
#include "engine/visual/draw_list.h"
#include "engine/visual/visual.h"

namespace {

/// Marks its object's position with a small ball where a template is viewed on its own, and never in the game.
class DrawGizmos final : public Visual {
    Color _drawColor{1, 0, 0, 1};
    FIELDS(_drawColor)

    Model _ball;

    void Created() override {
        if (!Scenes::Find<GameManager>()) _ball = Model::From(Data::Scalar("models/gizmo"));
    }

    void Draw(DrawList& list) const override {
        if (_ball) list.solids.push_back({_ball, glm::translate(Mat4(1), Object()->Position()), {.color = _drawColor}});
    }
};

REGISTER_COMPONENT(DrawGizmos)

}  // namespace
