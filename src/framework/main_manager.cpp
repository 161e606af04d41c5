/*
 * Builds the object that lives through scene changes, hangs the framework's managers on its
 * children, and saves the user's data when the application pauses or quits. CreateSelf adds the
 * component, and Init does the building in a fixed order.
 */
#include "framework/main_manager.h"

#include "framework/audio/bgm_manager.h"
#include "framework/audio/se_manager.h"
#include "framework/native/ad_manager.h"
#include "framework/native/common_native_manager.h"
#include "framework/native/ranking_manager.h"
#include "framework/native/share_manager.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/saving/user_data.h"
#include "framework/utility/scene_object_extension.h"

void MainManager::CreateSelf() {
    SceneObject::Create("MainManager")->Add<MainManager>();
}

void MainManager::Init() {
    Object()->SurviveSceneLoads();
    Time::SetScale(1);
    CurrentLanguage = Device::SystemLanguage();

    // Each manager is initialised as it is added, and the later ones use the earlier ones.
    SceneObjectExtension::CreateChild(Object(), "SceneNavigator")->Add<SceneNavigator>();

    const Ref<SceneObject> audio = SceneObjectExtension::CreateChild(Object(), "AudioManager");
    audio->Add<BGMManager>();
    audio->Add<SEManager>();

    // Host::Answer finds its receiver by this name, so the managers that take the host's answers
    // must sit on this object.
    const Ref<SceneObject> native = SceneObjectExtension::CreateChild(Object(), Host::kReceiverName);
    // Comes before the other three because its plug-in makes the host connection through which
    // they send.
    native->Add<CommonNativeManager>();
    native->Add<RankingManager>();
    native->Add<ShareManager>();
    native->Add<AdManager>();
}

void MainManager::ApplicationPaused(bool paused) {
    if (paused) UserData::Save();
}

void MainManager::ApplicationQuitting() {
    UserData::Save();
}
