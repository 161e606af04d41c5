/*
 * Plays small stages through the real game and checks how characters die and how the dog barks.
 * Each test builds its scene from text, lets game time run, then reads the stage's state or looks
 * objects up by name.
 */
#include "blocks/characters/dog_text.h"
#include "blocks/characters/enermy.h"
#include "engine/animation/animator.h"
#include "support/game_test.h"

namespace {

using CharacterPieces = GameTest;

TEST_F(CharacterPieces, WhatKillsIsFeltBeforeItBouncesOff) {
    const std::string rock =
        "{layer: Hurt, at: [0, 12, 0], RigidBody: {velocity: [0, -15, 0]}, SphereCollider: {radius: 0.3}}";
    // RACE means that the stage is still going when the time is up. The last two rows differ only
    // in `deadly`, so the bear's touch alone must not end it.
    const std::tuple<std::string, std::string, EGameState> cases[] = {
        {"use: target", rock, EGameState::WIN},
        {"use: target, start: lie", rock, EGameState::WIN},
        {"use: target, solid: true, start: sit", rock, EGameState::WIN},
        {"use: ally", rock, EGameState::LOSE},
        {"use: bystander", rock, EGameState::LOSE},
        {"use: bystander, class: Stage_89_Player", rock, EGameState::LOSE},
        {"use: target, wins: false", rock, EGameState::RACE},
        {"use: target, Enermy: remove, Ally: {}", rock, EGameState::LOSE},
        {"use: target", "{use: bear, at: [-2.8, 0], rotate: [0, 90, 0], deadly: true}", EGameState::WIN},
        {"use: target", "{use: bear, at: [-2.8, 0], rotate: [0, 90, 0]}", EGameState::RACE},
    };
    for (const auto& [character, killer, outcome] : cases) {
        Restart();
        // Tripled braces leave one literal pair around the character's text. The ground is 2 thick
        // and centred at -1, so its top is at 0.
        BootStage(fmt::format("objects: [{{{}}}, {}, {{at: [0, -1], BoxCollider: {{size: [40, 2, 40]}}}}]", character,
                              killer));
        RunSeconds(3.5f);
        EXPECT_EQ(State(), outcome) << character << " and " << killer;
    }
}

TEST_F(CharacterPieces, LootAndFlingAppearWhereHeDiesHoweverHeIsTurned) {
    PlayStage(R"(objects:
      - {at: [0, -1], BoxCollider: {size: [40, 2, 40]}}
      - {name: Enemy, use: target, rotate: [0, 180, 0], loot: true, fling: {push: 8}, flingFrom: [4, 0]})");
    // Moved after loading, so that loot left at the starting place would show up at x = 0 instead
    // of 3.
    Find("Enemy")->SetPosition({3, 0, 0});
    EXPECT_FALSE(Find("Loot")->IsActive());

    Find<Enermy>("Enemy")->GameClear(false);
    RunSeconds(1);
    EXPECT_TRUE(Find("Loot")->IsActive());
    EXPECT_NEAR(Find("Loot")->Position().x, 3, 0.01f);
    EXPECT_TRUE(Near(Find("Loot")->Forward(), {0, 0, 1}));
    // From x = 3, hips below 1 have flown more than 2 units towards -x.
    EXPECT_LT(Find("Hips")->Position().x, 1);
}

TEST_F(CharacterPieces, TheDogsSecondBarkRaisesTheAlarm) {
    PlayStage("objects: [{name: Dog, use: dog}]");
    const Ref<Animator> dog = Find<Animator>("Dog");
    int alarms = 0;
    dog->Listen(DogText::OnClear, [&] { ++alarms; });

    dog->SetBool("isRunning", true);
    dog->SetBool("isBarking", true);
    RunSeconds(0.4f);
    EXPECT_TRUE(Find("Bark")->IsActive());
    RunSeconds(0.5f);
    EXPECT_FALSE(Find("Bark")->IsActive());
    EXPECT_EQ(alarms, 0);
    RunSeconds(3);
    // Exactly one: 0.9 s in there was none, and a repeat by 3.9 s would fail too.
    EXPECT_EQ(alarms, 1);
}

TEST_F(CharacterPieces, ABarkThatIsCutOffTakesItsLabelAway) {
    PlayStage("objects: [{name: Dog, use: dog}]");
    const Ref<Animator> dog = Find<Animator>("Dog");
    dog->SetBool("isBarking", true);
    RunSeconds(0.3f);
    ASSERT_TRUE(Find("Bark")->IsActive());

    dog->SetBool("isBarking", false);
    // This checks at 0.4 s, when the uncut bark above still shows its label, so only the cleared
    // flag can have hidden it.
    RunSeconds(0.1f);
    EXPECT_FALSE(Find("Bark")->IsActive());
}

}  // namespace
