/*
 * Checks the tools a developer uses inside the game: the list of stages, the zoom, the test panel,
 * the camera capture and the gizmo. The two list tests provide a LevelSelect scene of their own,
 * pick a tile and wait for Lever0, which comes from the provided kLevers template and so shows
 * that the chosen stage is the one that loaded. The others place a single component and drive it
 * by message or by a change of game state.
 */
#include "interface/developer/developer_tools.h"
#include "engine/device/device.h"
#include "engine/visual/draw_list.h"
#include "engine/visual/photos.h"
#include "engine/visual/visual.h"
#include "framework/names.h"
#include "framework/navigation/scene_navigator.h"
#include "interface/developer/level_select_tile.h"
#include "interface/screen_test.h"

namespace {

using DeveloperToolsTest = ScreenTest;

TEST_F(DeveloperToolsTest, TheLevelSelectListsEveryPositionAndJumpsToOneThatHasAStage) {
    ProvideStage(2, kLevers);
    // A position without a stage keeps its tile in the list, but the tile says so and cannot be
    // clicked.
    ProvideStage(3, std::nullopt);
    Resources::Provide("scenes/LevelSelect",
                       "{UIRoot: {}, objects: [{use: screens/level_tiles, LevelSelectScene: {from: 0}}]}");
    BootScene("LevelSelect");
    RunSeconds(0.5f);
    const auto caption = [](const char* tile) { return Find(tile)->GetInChildren<UILabel>()->Text(); };
    EXPECT_EQ(Find("Tiles")->ChildCount(), 217 + DeveloperTools::StagesOutsideTheOrder().size());
    // The stage number is above and the position below: position 2 plays stage 37.
    EXPECT_EQ(caption("Position2"), "37\n2");
    EXPECT_EQ(caption("Position3"), "Not implement\nyet");
    EXPECT_FALSE(CanClick("Position3"));

    Click("Position2");
    ASSERT_TRUE(RunUntil([] { return Scenes::FindObject("Lever0") != nullptr; }));
    EXPECT_EQ(CommonDefine::CurrentStage(), 2);
}

TEST_F(DeveloperToolsTest, ATemplateOutsideThePlayOrderIsListedAndPlaysAtTheTrialPositionUntilTheListIsBack) {
    Resources::Provide("stages/Stage_9999", kLevers);
    const std::vector<int> outside = DeveloperTools::StagesOutsideTheOrder();
    ASSERT_TRUE(std::ranges::is_sorted(outside));
    ASSERT_THAT(outside, testing::Contains(9999));
    Resources::Provide("scenes/LevelSelect",
                       "{UIRoot: {}, objects: [{use: screens/level_tiles, LevelSelectScene: {from: 217}}]}");
    BootScene("LevelSelect");
    RunSeconds(0.5f);
    EXPECT_EQ(Find("Outside9999")->GetInChildren<UILabel>()->Text(), "9999\n-");

    // The list may run on past the window, and scrolling is not what is tested here.
    Find("Outside9999")->Get<LevelSelectTile>()->OnClick();
    ASSERT_TRUE(RunUntil([] { return Scenes::FindObject("Lever0") != nullptr; }));
    EXPECT_EQ(CommonDefine::CurrentStage(), DeveloperTools::kTrialPosition);

    // Back in the list, the trial position's address leads to its own template again.
    const std::string trialPath =
        "stages/" + CommonDefine::StageAddress(CommonDefine::GetStageIndexByOrder(DeveloperTools::kTrialPosition));
    // The trial position's own template may be absent from disk, and then its address must lead
    // nowhere again once the list is back.
    const bool onDisk = Resources::Locate(trialPath + ".yaml").has_value();
    EXPECT_TRUE(Resources::Exists(trialPath));
    SceneNavigator::Instance()->MoveToScene(SceneName::LEVEL_SELECT);
    RunSeconds(0.5f);
    EXPECT_EQ(Resources::Exists(trialPath), onDisk);
    if (onDisk) {
        // Existence alone would also hold if the trial template were still there, so the contents
        // are compared.
        EXPECT_EQ(Resources::ReadData(trialPath).Hash(),
                  Data::Parse(*Resources::ReadFile(trialPath + ".yaml"), trialPath).Hash());
    }
}

TEST_F(DeveloperToolsTest, TheZoomWaitsForThePlayScenesCamera) {
    const Ref<SceneObject> zoom = Place("{name: Zoom, UILabel: {}, DebugZoom: {zoomTextValue: .}}");
    // The component has to outlive the scene load, because it is pressed first without a camera
    // and then with the play scene's.
    zoom->SurviveSceneLoads();
    zoom->Send("OnIncreaseZoom");
    EXPECT_EQ(TextOf("Zoom"), "");

    Open(kPlainPosition);
    zoom->Send("OnIncreaseZoom");
    // The angle is read after the first press, so the test needs no fixed starting value to show a
    // step of one degree.
    const float degrees = Camera::Main()->FieldOfView();
    zoom->Send("OnDecreaseZoom");
    EXPECT_EQ(Camera::Main()->FieldOfView(), degrees - 1);
    EXPECT_EQ(TextOf("Zoom"), fmt::format("Zoom: {}", degrees - 1));
}

TEST_F(DeveloperToolsTest, TheTestPanelFollowsTheControlTypeAndAWin) {
    Play(kPlainPosition);
    Place(R"(
        TestManager: {menuLose: TestMenu, buttonFire: Fire, pointer: Sight}
        objects: [{name: TestMenu, active: false}, {name: Fire}, {name: Sight}])");
    EXPECT_FALSE(Find("Fire")->IsShown());
    GameManager::SetControlType(EControlType::TYPE_2);
    EXPECT_TRUE(Find("Fire")->IsShown() && Find("Sight")->IsShown());
    // Despite the field's name, menuLose, the menu stays hidden on a loss and shows on a win.
    for (const EGameState state : {EGameState::LOSE, EGameState::WIN}) {
        Manager()->SetState(state);
        EXPECT_EQ(Find("TestMenu")->IsShown(), state == EGameState::WIN);
    }
}

TEST_F(DeveloperToolsTest, ACaptureStaysInsideTheDataFolder) {
    SaveToDisk();
    const auto capture = [&](std::string_view fields) {
        Place(fmt::format("{{Camera: {{targetSize: 8}}, CameraCapture: {{useCamera: ., {}}}}}", fields))
            ->Send("Capture");
        return Photos::Take();
    };
    const std::vector<Photos::Photo> photos = capture("localSavePath: icons, skin: Skin_3");
    ASSERT_EQ(photos.size(), 1);
    EXPECT_EQ(photos[0].path, Device::DataFolder() + "/icons/Skin_3.png");

    // The path a/../.. goes down one folder and up two, ending above the data folder, and a
    // leading slash starts from the root instead. Each of these must yield no photo and one error.
    for (const char* fields : {"localSavePath: a/../..", "localSavePath: /etc", "imageName: ../x", "imageName: /x"}) {
        EXPECT_TRUE(capture(fields).empty()) << fields;
        EXPECT_EQ(TakeErrors().size(), 1);
    }
}

TEST_F(DeveloperToolsTest, AGizmoShowsInALoneTemplateAndNotInTheGame) {
    const auto draw = [&] {
        // The list is new on each call, so the count is that of this one gizmo and nothing drawn
        // before.
        DrawList list;
        Place("{at: [1, 2, 3], DrawGizmos: {}}")->Get<Visual>()->Draw(list);
        return list.solids.size();
    };
    EXPECT_EQ(draw(), 1);
    Open(kPlainPosition);
    EXPECT_EQ(draw(), 0);
}

}  // namespace
