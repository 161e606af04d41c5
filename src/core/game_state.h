#pragma once

/// Where the play scene stands. A stage is in `RACE` until it is decided by `WIN` or `LOSE`.
enum class EGameState { UNKNOWN, RESET, TITTLE, RACE, MISSION, WIN, LOSE, SELECL_LEVEL, CRASH, NEXTLEVEL, LOADING };

/// How the player shoots.
enum class EControlType {
    /// A shot on each press.
    TYPE_1,
    /// Drag a marker, and shoot on release.
    TYPE_2,
};
