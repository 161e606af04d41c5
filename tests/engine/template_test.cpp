/*
 * Places objects from short YAML texts in a running engine and checks the objects that result or
 * the errors that the engine logs. The components defined here lend their registered names to the
 * YAML as keys, and their fields give the reader numbers, an enum, references, lists, calls and a
 * template to fill. The fixture provides a few reusable pieces from memory, which the tests then
 * use, override or misuse. Later tests turn to data that starts itself again, resource paths, a
 * second engine in one process, and names registered twice.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/scene/bound_calls.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Data may write "_speed" with or without its underscore: the piece "row" says "speed", and a
// stage below says "_speed".
class Sample : public Component {
public:
    enum class Mood { Calm, VeryAngry };

    float _speed = 1;
    Mood mood = Mood::Calm;
    Ref<SceneObject> aim;
    Ref<Sample> friendly;
    BoundCalls calls;
    Template offspring;
    // A reference under FIELDS must be set when the object is placed, as Needy shows, so the two
    // that most texts leave out stand under OPTIONAL_FIELDS. The number, the enum, the calls and
    // the template may be left out even here: the piece "lit_beacon" sets the mood alone.
    FIELDS(_speed, mood, calls, offspring)
    OPTIONAL_FIELDS(aim, friendly)
    CALLS(Call)

    void Call() { calls.Invoke(); }
    void Created() override {
        // An unset template is false, which ends the loop before the first Place. Two copies
        // rather than one make a template that places itself branch into 2, 4, 8 and so on, so the
        // rabbit test can tell one error in all from one error per branch.
        for (int twin = 0; offspring && twin < 2; ++twin) offspring.Place();
    }
};

// The class name becomes the key in the YAML. The death test at the end also expects this
// registration to be reported with the path of this file, so a move or a new name changes that
// text.
REGISTER_COMPONENT(Sample)

class Needy : public Component {
    Ref<SceneObject> _door;
    Ref<Sample> _sample;
    FIELDS(_door, _sample)
};

REGISTER_COMPONENT(Needy)

/// Uses the first two of its members, and as many weights as it is told to.
class Crowd : public Component {
public:
    // The 2 is the least number of items, checked when the object is placed. Frame relies on it
    // when it uses items 0 and 1 without a look at the size.
    List<Ref<SceneObject>, 2> members;
    // Without a minimum, nothing ties its length to "weighed" at placing. With weights [2] and
    // weighed 2, Frame scales by item 0 and then fails at item 1.
    List<float> weights;
    int weighed = 0;
    FIELDS(members, weights, weighed)

    void Frame() override {
        members[1]->SetActive(true);
        for (int i = 0; i < weighed; ++i) members[0]->SetLocalScale(Vec3(weights[i]));
    }
};

REGISTER_COMPONENT(Crowd)

/// Lists in lists, one to a line.
std::string DeepLists(int count) {
    std::string lines;
    for (int level = 1; level <= count; ++level) lines += std::string(2 * level, ' ') + "- a:\n";
    return lines;
}

class TemplateTest : public EngineTest {
protected:
    // A fixture is built anew for each test, so the pieces are there before its first Place.
    // Stages name a piece by the last part of its path: "use: row" finds kit/row.
    TemplateTest() {
        Resources::Provide("kit/row", R"yaml(
params: {count: 2, gap: [1, 0.5], aim: ~, angry: false}
Sample: {speed: $count * 2, aim: $aim, mood: "$angry and $count > 2 ? very_angry : calm"}
objects:
  - {name: Tip, Sample: {aim: Post0}}
  - {repeat: $count, name: "Post${i}", at: [$i * $gap.x, -$gap.y]}
  - {if: not $angry, name: Flag}
)yaml");
        // It declares no parameters of its own, yet can compute with the count that it hands to
        // "row". 4 / 4 is 1, so the positions inside stay unscaled.
        Resources::Provide("kit/long_row", "{use: row, count: 4, scale: $count / 4}");
        Resources::Provide("kit/ouroboros", "objects:\n  - use: ouroboros");
        // A parameter whose default is true or false takes just those two words, unquoted; "no", a
        // quoted 'off' and a list are refused. One with choices takes what it lists, so glow may
        // be dim but not bright.
        Resources::Provide("kit/beacon", "{params: {lit: false, glow: false}, choices: {glow: [false, true, dim]}}");
    }
};

TEST_F(TemplateTest, PiecesTakeParametersAndOverridesAndKeepTheirOwnNames) {
    Place(R"(
objects:
  - {name: Post0}
  - {name: Short, use: row}
  - {name: Long, use: long_row, angry: true, aim: Post0, set: {Tip: {Sample: {_speed: 7, friendly: Short/Tip}}}}
)");
    const Ref<SceneObject> longRow = Find("Long");
    // Short stops at Post1, so this name is found in Long alone. Its place is 3 * gap.x and
    // -gap.y.
    EXPECT_TRUE(Near(Find("Post3")->Position(), {3, -0.5f, 0}));
    // The piece computes 4 * 2. The 7 under "set" is meant for Tip and must not reach this Sample.
    EXPECT_EQ(longRow->Get<Sample>()->_speed, 8);
    EXPECT_EQ(longRow->Get<Sample>()->mood, Sample::Mood::VeryAngry);
    // The stage wrote this Post0, so it means the stage's own first object and not the post of
    // that name inside Long.
    EXPECT_EQ(longRow->Get<Sample>()->aim, Find("Root")->Child(0));
    EXPECT_FALSE(longRow->FindDescendant("Flag"));
    EXPECT_TRUE(Find("Short")->FindDescendant("Flag"));

    const Ref<Sample> tip = longRow->Child(0)->Get<Sample>();
    EXPECT_EQ(tip->_speed, 7);
    // Here the piece wrote the name, so it is looked up within this copy of the piece, whatever
    // Post0 the stage or Short may have.
    EXPECT_EQ(tip->aim, longRow->FindDescendant("Post0"));
    EXPECT_EQ(tip->friendly->Object(), Find("Short")->Child(0));
}

TEST_F(TemplateTest, NestedRepeatsNameTheirCounterOrTheirItem) {
    // A repeat over a list offers its item, as "item" or under the name in "as"; a repeat with a
    // count offers its counter there. Outer names stay visible inside, while $i belongs to the
    // innermost repeat. For Low0Jug, side is 0 and Jug is item 1, hence x = 0 and y = 1.
    Place(R"(
objects:
  - repeat: [Low, High]
    as: shelf
    objects:
      - repeat: 2
        as: side
        objects: [{repeat: [Cup, Jug], name: "${shelf}${side}${item}", at: [$side, $i]}]
)");
    EXPECT_TRUE(Near(Find("Low0Jug")->Position(), {0, 1, 0}));
    EXPECT_TRUE(Near(Find("High1Cup")->Position(), {1, 0, 0}));
}

TEST_F(TemplateTest, AFaultyTemplateGivesOneErrorWithItsPlaceAndPlacesNothing) {
    // Each pair is a text to place and a part of the one error it must give. The text counts as
    // test.yaml, so "test.yaml:2:" is its second line; rows without a file and line leave the
    // place open. The first member is a std::string because one row holds a zero byte: its length
    // of 9 is given, as a plain literal would end after "A".
    const std::pair<std::string, const char*> cases[] = {
        {"name: A\nobjects: [{name: B}", "test.yaml:2:"},
        {"name: A\nname: B", "test.yaml:2: the key \"name\" is given twice"},
        {"just words", "test.yaml:1: expected a map"},
        {"name: A\nobjcts: []", "test.yaml:2: unknown key \"objcts\"; the nearest is \"objects\""},
        {"\nSampel: {}", "test.yaml:2: unknown class \"Sampel\"; the nearest is \"Sample\""},
        {"Sample:\n  sped: 2", "test.yaml:2: unknown field \"sped\"; the nearest is \"_speed\""},
        {"use: long_rov", "test.yaml:1: unknown piece \"long_rov\"; the nearest is \"long_row\""},
        {"objects: [{name: B, use: long_row}]\nset: {B: {gap: 2}}", "test.yaml:2: \"gap\" is a parameter, so it goes"},
        {"Sample: {aim: Bed}\nobjects: [{name: Bad}]", "test.yaml:1: unknown name \"Bed\"; the nearest is \"Bad\""},
        {"Sample: {aim: Tip}\nobjects: [{use: row}, {use: row}]", "test.yaml:1: the name \"Tip\" is ambiguous"},
        {"Sample: {friendly: B}\nobjects: [{name: B}]", "test.yaml:1: \"B\" has no Sample"},
        {"Sample: {mood: 5}", "test.yaml:1: unknown value"},
        {"CapsuleCollider: {axis: 40}", "test.yaml:1: unknown value"},
        {"Sample: {calls: {call: Fly}}", "test.yaml:1: unknown method \"Fly\""},
        {"Sample: {calls: {call: SetActive, with: 3}}", "test.yaml:1: expected true or false"},
        {"Sample: {speed: [1]}", "test.yaml:1: expected a finite number"},
        {"at: [1, .nan, 0]", "test.yaml:1: expected a finite number"},
        {"at: [1, 1e60, 0]", "test.yaml:1: expected a finite number"},
        {"scale: 1e19", "test.yaml:1: expected a number of ten digits at most"},
        {"params: {a: 0}\nscale: 1 / $a", "test.yaml:2: in \"1 / $a\": the result is not a finite number"},
        {"layer: 32", "test.yaml:1: unknown layer"},
        {"use: ouroboros", "kit/ouroboros.yaml:2: \"ouroboros\" uses itself"},
        {"objects: &loop [{objects: *loop}]", "nested too deeply"},
        {"name: A\nobjects:\n" + DeepLists(40), "test.yaml:34: the file is nested too deeply here"},
        // Lists so deep that the parser's own guard would stop them take more than the largest file.
        {"name: A\nobjects:\n" + DeepLists(1200), "test.yaml:511: the file goes on here past 256 kB"},
        {"name: A\nat: " + std::string(3000, '[') + std::string(3000, ']'),
         "test.yaml:2: the file is nested too deeply"},
        {"objects: [{repeat: 2000000000}]", "too many values"},
        {"params: {a: 1}\nscale: " + std::string(5000, '(') + "$a", "nested too deeply"},
        {"model: {copies: 1000, group: {copies: 1000, box: 1}}", "test.yaml:1: the model has too many shapes"},
        {"params: {a: " + std::string(6000, 'x') + "}\nname: ${a}${a}", "test.yaml:2: this unfolds into too long"},
        {"use: kit/../../CMakeLists", "there is no file"},
        {"use: beacon\nlit: maybe", "test.yaml:2: \"lit\" is yes or no: expected true or false, found \"maybe\""},
        {"use: beacon\nlit: no", "test.yaml:2: \"lit\" is yes or no"},
        {"use: beacon\nlit: 'off'", "test.yaml:2: \"lit\" is yes or no"},
        {"use: beacon\nlit: [true]", "test.yaml:2: \"lit\" is yes or no"},
        {"objects: [{use: beacon, glow: bright}]", "test.yaml:1: unknown value of \"glow\" \"bright\""},
        {"Needy: {door: .}", "test.yaml:1: Needy on Root needs \"_sample\", which is not set"},
        {"SpriteRenderer: {sprite: no_such_picture}", "test.yaml:1: there is no sprite \"no_such_picture\""},
        {"AudioSource: {sound: Audio/SE/SE_Pistl}", "test.yaml:1: there is no sound \"Audio/SE/SE_Pistl\""},
        {"UILabel: {font: Comic Sans}", "test.yaml:1: there is no font \"Comic Sans\""},
        {"name: " + std::string(300, 'x'), "test.yaml:1: a name has at most 256 characters, not 300"},
        {"Sample: {aim: " + std::string(250'000, 'x') + "}", "test.yaml:1: unknown name \"xxxx"},
        // A list that the code counts on, left out, empty or short.
        {"Crowd: {}", "test.yaml:1: Crowd on Root needs \"members\", which is not set"},
        {"Crowd: {members: []}", "test.yaml:1: expected a list of at least 2 items, found 0"},
        {"Crowd: {members: ~}", "test.yaml:1: expected a list of at least 2 items, found 0"},
        {"objects: [{name: A}]\nCrowd:\n  members: A", "test.yaml:3: expected a list of at least 2 items, found 1"},
        // A huge value is quoted by its start.
        {"scale: " + std::string(50'000, '9'),
         "test.yaml:1: expected a finite number, found \"9999999999999999999999999999999999999999...\" (50000 "
         "characters)"},
        {"params: {a: 1}\nscale: " + std::string(100'000, '(') + "$a", "(100002 characters): it is nested too deeply"},
        // A stage's value that fails in a piece names the stage's line first, then the piece's.
        {"\n\nobjects: [{use: row, count: nan}]",
         "test.yaml:3: in \"$count * 2\": \"nan\" is not a number (kit/row.yaml:3)"},
        {"objects: [{use: row, count: 3, gap: [9e9, 1]}]",
         "test.yaml:1: in the piece \"row\" used here, kit/row.yaml:6: expected a number of ten digits at most"},
        {"objects: [{use: row, Sample: {mood: 7}}]", "test.yaml:1: unknown value"},
        // Counts below zero, yes or no in quotes, and a slip that a later key replaces.
        {"objects: [{repeat: -1}]", "test.yaml:1: a count to repeat is 0 or more, not -1"},
        {"active: \"true\"", "test.yaml:1: expected true or false, found the text \"true\" in quotes"},
        {"use: beacon\nlit: 'false'", "test.yaml:2: \"lit\" is yes or no: expected true or false, found the text"},
        {"Sample: {speed: fast}\ncomponents: {Sample: {speed: 2}}",
         "test.yaml:1: expected a finite number, found \"fast\""},
        // What the file holds, besides its one value, is dropped: a second document, or what follows an end marker.
        {"name: A\n---\nname: B", "test.yaml:2: a second document starts here, and a file holds only one"},
        {"name: A\n---\n", "test.yaml:2: a second document starts here"},
        {"name: A\n...\n\nname: B", "test.yaml:4: the file goes on after its end marker \"...\""},
        {"", "test.yaml:1: the file is empty"},
        {"\n  \n", "test.yaml:1: the file is empty"},
        {"\n# name: A\n\n#   objects: []\n", "test.yaml:2: the file holds only comments"},
        {"# nothing\n~\n", "test.yaml:2: the file holds no value"},
        // Bytes that no text may hold, written or made by an escape, in a name, a title or anywhere.
        {std::string("name: A\0B", 9), "test.yaml:1: the file holds the control character 0x00 here"},
        {"title: Tea\nname: A\x1b", "test.yaml:2: the file holds the control character 0x1b here"},
        {"\ntitle: caf\xe9", "test.yaml:2: the file holds bytes that are not UTF-8 here"},
        {"name: \xc0\xaf", "test.yaml:1: the file holds bytes that are not UTF-8 here"},
        {"name: \xed\xa0\x80", "test.yaml:1: the file holds bytes that are not UTF-8 here"},
        {"name: \xf4\x90\x80\x80", "test.yaml:1: the file holds bytes that are not UTF-8 here"},
        {"name: \xe6\x97", "test.yaml:1: the file holds bytes that are not UTF-8 here"},
        {"name: \"A\\0B\"", "test.yaml:1: this text holds the control character 0x00"},
        {"objects:\n  - {name: \"Tip\\x07\"}", "test.yaml:2: this text holds the control character 0x07"},
        // A size or an amount of which nothing, or less, means nothing.
        {"RigidBody: {mass: -0.5}", "test.yaml:1: \"mass\" is more than 0, not -0.5"},
        {"RigidBody: {mass: 0}", "test.yaml:1: \"mass\" is more than 0, not 0"},
        {"\nBoxCollider: {size: [-1, 1, 1]}", "test.yaml:2: \"size\" is more than 0 on every axis, not -1"},
        {"BoxCollider: {size: [1, 0]}", "test.yaml:1: \"size\" is more than 0 on every axis, not 0"},
        {"BoxCollider: {size: -2}", "test.yaml:1: \"size\" is more than 0, not -2"},
        {"SphereCollider: {radius: 0}", "test.yaml:1: \"radius\" is more than 0, not 0"},
        {"CapsuleCollider: {radius: 0.2, height: -1}", "test.yaml:1: \"height\" is more than 0, not -1"},
        {"params: {a: 2}\nRigidBody: {mass: \"1 - $a\"}", "test.yaml:2: \"mass\" is more than 0, not -1"},
        // A name that no field could reach: one that reads as a path, or one of two side by side.
        {"objects: [{name: Arm/Hand}]", "test.yaml:1: the name \"Arm/Hand\" would be read as a path"},
        {"objects: [{name: ..}]", "test.yaml:1: the name \"..\" would be read as a path"},
        {"objects:\n  - {name: Post, at: 1}\n  - {name: Post, at: 1}",
         "test.yaml:3: a second object beside the first is named \"Post\" (test.yaml:2)"},
        {"objects: [{name: Rack, objects: [{name: Cup}, {name: Cup}]}]",
         "test.yaml:1: a second object beside the first is named \"Cup\""},
        // A file too large to parse safely is turned away at the line where it passes the limit.
        {"name: " + std::string(300'000, 'x'), "test.yaml:1: the file goes on here past 256 kB"},
        {[] {
             std::string lines;
             for (int line = 0; line < 300; ++line) lines += "# " + std::string(1021, '-') + "\n";
             return lines;
         }(),
         "test.yaml:257: the file goes on here past 256 kB, the most that a data file may have"},
    };
    // Some rows fail only once a value is computed: a gap of 9e9 has ten digits, but the post with
    // i = 2 multiplies it to 1.8e10, which has eleven, so the error names the piece.
    for (const auto& [yaml, error] : cases) {
        SCOPED_TRACE(yaml.substr(0, 80));
        EXPECT_FALSE(Place(yaml));
        // One element means exactly one error: a second one that merely follows from the first
        // fails the row as well.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
        EXPECT_THAT(Scenes::Roots(), ElementsAre());
    }
}

// What looks like a slip above, where it means something.
TEST_F(TemplateTest, TwinsOfPiecesOrOfARepeatNamesAlikeApartAndEndMarkersPass) {
    // What differs from the faulty rows: nothing but a comment follows the end marker, the
    // negative and zero scale belongs to an object and not to a collider, and the path Right/Wheel
    // tells one Wheel from the other.
    const Ref<SceneObject> root = Place(R"(---
# Two uses of one piece side by side take its name, and one name may stand under two parents.
objects:
  - {use: row}
  - {use: row}
  - {name: Left, objects: [{name: Wheel}]}
  - {name: Right, objects: [{name: Wheel, scale: [-1, 1, 0]}], Sample: {aim: Right/Wheel}}
  - {name: "Caf\u00e9 \u5496\u5561"}
  # The copies of a repeat are alike on purpose.
  - {repeat: 2, name: Cup}
...
# and a comment after the end
)");
    ASSERT_TRUE(root);
    EXPECT_THAT(TakeErrors(), ElementsAre());
    EXPECT_EQ(root->Child(3)->Get<Sample>()->aim, root->Child(3)->Child(0));
    EXPECT_EQ(root->Child(4)->Name(), "Café 咖啡");
}

// An item past the end of a list, where the code counted on more than it declared, fails the one callback as an unset
// reference does: one error that names the component and its line, and the game goes on.
TEST_F(TemplateTest, AListIsCopiedWithItsObjectsAndAnItemPastItsEndIsALoggedError) {
    const Ref<SceneObject> root =
        Place("Crowd: {members: [A, B], weights: [2], weighed: 2}\nobjects: [{name: A}, {name: B}]");
    const Ref<SceneObject> copy = Copy(root, {});
    // The copied reference must lead to the copy's own B, not back to the original's.
    EXPECT_EQ(copy->Get<Crowd>()->members[1], copy->Child(1));
    // One frame runs Frame on the original and on the copy, which gives two errors. They read
    // alike because the copy keeps the name and the source line.
    RunFrames(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Crowd on Root (test.yaml:1): used item 1 of a list of 1"),
                                          HasSubstr("Crowd on Root (test.yaml:1): used item 1 of a list of 1")));
    // A was scaled by the first weight before item 1 failed, and that change stays.
    EXPECT_EQ(root->Child(0)->LocalScale(), Vec3(2));
    EXPECT_THROW(root->Get<Crowd>()->members.at(2), AbsentReference);
}

TEST_F(TemplateTest, AChoiceOrAYesOrNoPassesUnchanged) {
    // The expression needs lit as a yes or no for "and", and glow as the word dim for "==". A
    // value that changed its kind on the way would not give very_angry.
    Resources::Provide(
        "kit/lit_beacon",
        "{use: beacon, lit: true, glow: dim, Sample: {mood: \"$lit and $glow == dim ? very_angry : calm\"}}");
    EXPECT_EQ(Place("use: lit_beacon")->Get<Sample>()->mood, Sample::Mood::VeryAngry);
}

TEST_F(TemplateTest, DataThatStartsItselfAgainGivesOneErrorAndEnds) {
    // Both entries call the method that invokes the list, so each round would start two more.
    Place("Sample: {calls: [{call: Call}, {call: Call}]}")->Get<Sample>()->Call();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("test.yaml:1: these calls lead back to themselves")));

    Resources::Provide("kit/rabbit", "Sample: {offspring: rabbit}");
    Resources::LoadTemplate("rabbit").Place();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("kit/rabbit.yaml:1: this template places itself")));
}

TEST_F(TemplateTest, AResourcePathCannotLeaveTheAssets) {
    const std::optional<std::string> inside = Resources::Locate("Data/Layers.yaml");
    // The loop below dereferences the optional, so the test must stop here if it is empty. That
    // located path is then itself refused by ReadFile.
    ASSERT_TRUE(inside);
    for (const std::string& path :
         {std::string("../CMakeLists.txt"), std::string("Data/../../CMakeLists.txt"), *inside}) {
        EXPECT_FALSE(Resources::ReadFile(path)) << path;
    }
    EXPECT_THAT(Resources::List("..", ".txt"), ElementsAre());
}

TEST_F(TemplateTest, AFileIsReadOnceForEveryEngineThatTheProcessRuns) {
    const TemporaryFolder folder;
    std::filesystem::create_directory(folder.Path() / "kit");
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before the engine restarts.
    const auto write = [&](std::string_view yaml) { std::ofstream(folder.Path() / "kit" / "crate.yaml") << yaml; };
    write("name: Crate\nSample: {speed: 2}");
    Restart({.assetFolders = {folder.Path()}});
    EXPECT_EQ(Resources::LoadTemplate("crate").Place()->Get<Sample>()->_speed, 2);

    // A later engine that sees the same files takes what the first one read, even from a file changed behind its back.
    write("name: Crate\nSample: {speed: 3}");
    Restart({.assetFolders = {folder.Path()}});
    EXPECT_EQ(Resources::LoadTemplate("crate").Place()->Get<Sample>()->_speed, 2);
}

using TemplateDeathTest = TemplateTest;

TEST_F(TemplateDeathTest, ANameThatIsTakenStopsTheProgramAndNamesBothFiles) {
    const auto make = [] { return std::shared_ptr<Component>(std::make_shared<Sample>()); };
    // EXPECT_EXIT runs its statement in a child process, so neither the exit nor the second
    // registration reaches this one. The last argument is a regular expression matched against
    // stderr, where a dot stands for any character.
    EXPECT_EXIT(detail::RegisterComponent("Sample", make, "src/stages/named/stage_copy.cpp"),
                testing::ExitedWithCode(1),
                "two component classes are registered as \"Sample\": one in tests/engine/template_test.cpp and one "
                "in src/stages/named/stage_copy.cpp");
    EXPECT_EXIT(detail::RegisterShorthand("model", "{}", "src/blocks/other.cpp"), testing::ExitedWithCode(1),
                "two shorthands are registered as \"model\": one in src/engine/visual/mesh_renderer.cpp and one in "
                "src/blocks/other.cpp");
    // Both paths end in "row", so the use inside long_row could mean either. The extra piece is
    // provided within the statement and thus exists in the child process alone.
    EXPECT_EXIT(
        {
            Resources::Provide("kit/props/row", "{}");
            Resources::LoadTemplate("long_row");
        },
        testing::ExitedWithCode(1), "two pieces are named \"row\": kit/props/row.yaml and kit/row.yaml");
}

}  // namespace
