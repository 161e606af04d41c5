/*
 * Gathers the names of tags, layers, clips, resources and scenes as compile-time text, so that a
 * misspelt constant fails to compile, which a misspelt literal would not. Nothing here checks that
 * a matching asset exists, so a changed value has to be changed in the project's assets as well.
 * The scenes appear twice, once by name and once by number, and the two lists must be kept in step
 * by hand.
 */
#pragma once

/// The tags that scene objects carry.
struct Tags {
    // These constants are character arrays, so == between two of them compares addresses. Convert
    // one side to std::string_view or std::string to compare the text.
    static constexpr char EDITOR_ONLY[] = "EditorOnly";
    static constexpr char FINISH[] = "Finish";
    static constexpr char FX[] = "FX";
    static constexpr char FRACTURE[] = "Fracture";
    static constexpr char GAME_CONTROLLER[] = "GameController";
    static constexpr char GROUND[] = "Ground";
    static constexpr char HAMMER_CUT[] = "HammerCut";
    static constexpr char HAMMER_DEAD[] = "HammerDead";
    static constexpr char LINE_TAG[] = "LineTag";
    static constexpr char MAIN_CAMERA[] = "MainCamera";
    static constexpr char OVERLAP_LINE[] = "OverlapLine";
    static constexpr char PLATFORMS[] = "Platforms";
    static constexpr char PLAYER[] = "Player";
    static constexpr char PREFAB_POOLS[] = "PrefabPools";
    static constexpr char RESPAWN[] = "Respawn";
    static constexpr char TARGET[] = "Target";
    static constexpr char TRIGGER[] = "Trigger";
    static constexpr char UNTAGGED[] = "Untagged";
    static constexpr char USE_OBJECT[] = "UseObject";
    static constexpr char WALL[] = "Wall";
    static constexpr char WORLD[] = "World";
};

/// Drawing orders of flat pictures.
struct SortingLayers {
    // The list is alphabetical and the text carries no rank, so neither tells which layer is drawn
    // in front.
    static constexpr char BACK[] = "Back";
    static constexpr char DEFAULT[] = "Default";
    static constexpr char FRONT[] = "Front";
    static constexpr char LINE[] = "Line";
    static constexpr char UI[] = "UI";
    static constexpr char UIFRONT[] = "UIFront";
};

/// The sound clips.
struct AudioName {
    static constexpr char BGM[] = "BGM";
    static constexpr char DEATH_2_SHORT[] = "Death_2_short";
    // Spaces, capitals and underscores are part of the clip's name, so the text cannot be derived
    // from the constant's name.
    static constexpr char EXPLOSION_TINY_06[] = "Explosion Tiny_06";
    static constexpr char LOSESOUND5[] = "Lose sound 5";
    static constexpr char SCREAM1[] = "Scream 1";
    static constexpr char SE_CLEAR_4[] = "SE_Clear_4";
    static constexpr char SE_PISTOL[] = "SE_Pistol";
    static constexpr char SE_TIME_UP[] = "SE_TimeUp";
};

/// Folders of resources.
struct ResourcesDirectoryPath {
    static constexpr char AUDIO[] = "Audio";
    // Written out in full, not joined from AUDIO, so renaming the parent folder means editing this
    // line and the next as well.
    static constexpr char AUDIO_BGM[] = "Audio/BGM";
    static constexpr char AUDIO_SE[] = "Audio/SE";
    static constexpr char DATA[] = "Data";
    static constexpr char MATERIALS[] = "Materials";
    static constexpr char PREFAB[] = "Prefab";
    static constexpr char PREFABS[] = "Prefabs";
    static constexpr char SHADERS[] = "Shaders";
    static constexpr char TEXTURE[] = "Texture";
};

/// Resources that are loaded by path.
struct ResourcesFilePath {
    // The paths repeat their folder's text and carry no file extension. Changing a folder constant
    // above does not change them.
    static constexpr char ASSET_CACHE_DATA[] = "Data/CacheData";
    static constexpr char ASSET_PROJECT_SETTING[] = "Data/ProjectSetting";
    static constexpr char ASSET_PREFAP_CONFIG[] = "PrefapConfig";
    static constexpr char PREFAB_EXPLOSIVE_EFFECT[] = "Prefab/ExplosiveEffect";
    static constexpr char PREFAB_EXPLOSIVE_EFFECT_NO_COLLIDER[] = "Prefab/ExplosiveEffect_NoCollider";
};
using ResourcesPath = ResourcesFilePath;

/// The scenes.
struct SceneName {
    // AdManager finds a layout by this text. A scene whose name is not in its table gets an error
    // in the log and no layout update.
    static constexpr char LEVEL_SELECT[] = "LevelSelect";
    static constexpr char GAME[] = "Game";
    static constexpr char LOAD[] = "Load";
    static constexpr char MODE_SELECT[] = "ModeSelect";
    static constexpr char RESULT[] = "Result";
    static constexpr char TITLE[] = "Title";
    // Has neither a number in SceneNo nor an advertising layout.
    static constexpr char GAME_UI[] = "UI Root";
};

/// The numbers by which scenes are announced.
struct SceneNo {
    // A different numbering from the advertising layout codes in AdManager: RESULT is 48 here and
    // 2 there, so one must not be passed for the other.
    static constexpr int LEVEL_SELECT = 0;
    static constexpr int GAME = 1;
    static constexpr int LOAD = 45;
    static constexpr int MODE_SELECT = 46;
    static constexpr int RESULT = 48;
    static constexpr int TITLE = 50;
};
