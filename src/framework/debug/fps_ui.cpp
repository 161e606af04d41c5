/*
 * Averages the picture rate over batches of 20 frames and shows it as a label; the figure changes
 * once a batch and reads 0.00 until the first is full.
 */
#include <numeric>

#include "engine/device/picture_rate.h"
#include "framework/debug/test_ui.h"

namespace {

/// Shows how many pictures a second are drawn.
class FPSUI final : public TestUI {
    /// Frames to an average.
    static constexpr size_t FPS_COUNT = 20;

    std::vector<float> _fpsList;
    float _fps = 0;

    void Created() override {
        TestUI::Created();
        _labelStyle.color = {0, 0, 1};
    }

    void UpdateGUI() override {
        _fpsList.push_back(PictureRate::Current());
        if (_fpsList.size() >= FPS_COUNT) {
            // The list holds exactly FPS_COUNT rates here, so the constant is the right divisor.
            _fps = std::reduce(_fpsList.begin(), _fpsList.end()) / FPS_COUNT;
            _fpsList.clear();
        }
        Label(fmt::format("FPS : {:.2f}", _fps));
    }
};

REGISTER_COMPONENT(FPSUI)

}  // namespace
