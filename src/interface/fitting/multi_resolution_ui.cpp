/*
 * Adjusts its element once, when first active, with `_supportType` choosing both the kind of
 * screen that qualifies and the change that is made. The static tests also serve the cameras.
 */
#include "interface/fitting/multi_resolution_ui.h"

#include "engine/device/device.h"
#include "engine/ui/ui_anchor.h"
#include "engine/ui/ui_grid.h"

float MultiResolutionUI::GetDeviceScale() {
    // A screen of 1125 x 2436 gives 2436 / 2001, about 1.22, which counts as tall.
    return Screen::Size().y / (Screen::Size().x * 1334 / 750);
}

bool MultiResolutionUI::IsIPad() {
    return Device::Model().find("iPad") != std::string::npos;
}

void MultiResolutionUI::FirstActive() {
    if (!(_supportType == SupportType::HorizontalGridForiPad ? IsIPad() : IsIPhoneX())) return;
    const float scale = GetDeviceScale();
    switch (_supportType) {
        case SupportType::RaiseUpPositionY:
            Object()->SetPosition(Object()->Position() * Vec3(1, scale * _factorForIPhoneX, 1));
            break;
        case SupportType::RaiseDownForTopAnchor:
            if (const Ref<UIAnchor> anchor = Get<UIAnchor>()) {
                // Replaces the vertical offset instead of adding to it: 58 at a scale of 1.2 gives
                // -69.6.
                anchor->SetPixelOffset({anchor->PixelOffset().x, -_topDownOffset * scale});
            }
            break;
        case SupportType::SetScaleYBigger: Object()->SetLocalScale(Object()->LocalScale() * Vec3(1, scale, 1)); break;
        case SupportType::HorizontalGridForiPad:
            if (const Ref<UIGrid> grid = Get<UIGrid>()) {
                // On 1536 x 2048 the scale is about 0.75, so a cell 100 wide becomes about 133
                // wide.
                grid->SetCellSize(grid->CellSize() / Vec2(scale, 1));
                grid->Arrange();
            }
            break;
    }
}

REGISTER_COMPONENT(MultiResolutionUI)
