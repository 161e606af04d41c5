/*
 * Spills blood at a mauled character's hip, then clears the stage or ends the game.
 */
#include "stages/shared/stage_89_characters.h"

#include "blocks/hazards/blood.h"

REGISTER_COMPONENT(Stage_89_Enemy)
REGISTER_COMPONENT(Stage_89_Player)

void Stage_89_Enemy::Death() {
    SpillBloodAtHip(Object());
    GameClear(false);
}

void Stage_89_Player::Death() {
    SpillBloodAtHip(Object());
    GameOver(false);
}
