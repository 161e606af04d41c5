#include <gmock/gmock.h>

#include "engine/scene/bound_calls.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Sample : public Component {
public:
    enum class Mood { Calm, VeryAngry };

    float _speed = 1;
    Mood mood = Mood::Calm;
    Ref<SceneObject> aim;
    Ref<Sample> friendly;
    BoundCalls calls;
    Template offspring;
    FIELDS(_speed, mood, aim, friendly, calls, offspring)
    CALLS(Call)

    void Call() { calls.Invoke(); }
    void Created() override {
        for (int twin = 0; offspring && twin < 2; ++twin) offspring.Place();
    }
};

REGISTER_COMPONENT(Sample)

class TemplateTest : public EngineTest {
protected:
    TemplateTest() {
        Resources::Provide("kit/row", R"yaml(
params: {count: 2, gap: [1, 0.5], aim: ~, angry: false}
Sample: {speed: $count * 2, aim: $aim, mood: "$angry and $count > 2 ? very_angry : calm"}
objects:
  - {name: Tip, Sample: {aim: Post0}}
  - {repeat: $count, name: "Post${i}", at: [$i * $gap.x, -$gap.y]}
  - {if: not $angry, name: Flag}
)yaml");
        Resources::Provide("kit/long_row", "{use: row, count: 4, scale: $count / 4}");
        Resources::Provide("kit/ouroboros", "objects:\n  - use: ouroboros");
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
    EXPECT_TRUE(Near(Find("Post3")->Position(), {3, -0.5f, 0}));
    EXPECT_EQ(longRow->Get<Sample>()->_speed, 8);
    EXPECT_EQ(longRow->Get<Sample>()->mood, Sample::Mood::VeryAngry);
    EXPECT_EQ(longRow->Get<Sample>()->aim, Find("Root")->Child(0));
    EXPECT_FALSE(longRow->FindDescendant("Flag"));
    EXPECT_TRUE(Find("Short")->FindDescendant("Flag"));

    const Ref<Sample> tip = longRow->Child(0)->Get<Sample>();
    EXPECT_EQ(tip->_speed, 7);
    EXPECT_EQ(tip->aim, longRow->FindDescendant("Post0"));
    EXPECT_EQ(tip->friendly->Object(), Find("Short")->Child(0));
}

TEST_F(TemplateTest, NestedRepeatsNameTheirCounterOrTheirItem) {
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
        {"objects: [{repeat: 2000000000}]", "too many values"},
        {"params: {a: 1}\nscale: " + std::string(5000, '(') + "$a", "nested too deeply"},
        {"model: {copies: 1000, group: {copies: 1000, box: 1}}", "test.yaml:1: the model has too many shapes"},
        {"params: {a: " + std::string(6000, 'x') + "}\nname: ${a}${a}", "test.yaml:2: this unfolds into too long"},
        {"use: kit/../../CMakeLists", "there is no file"},
    };
    for (const auto& [yaml, error] : cases) {
        SCOPED_TRACE(yaml.substr(0, 80));
        EXPECT_FALSE(Place(yaml));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
        EXPECT_THAT(Scenes::Roots(), ElementsAre());
    }
}

TEST_F(TemplateTest, DataThatStartsItselfAgainGivesOneErrorAndEnds) {
    Place("Sample: {calls: [{call: Call}, {call: Call}]}")->Get<Sample>()->Call();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("test.yaml:1: these calls lead back to themselves")));

    Resources::Provide("kit/rabbit", "Sample: {offspring: rabbit}");
    Resources::LoadTemplate("rabbit").Place();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("kit/rabbit.yaml:1: this template places itself")));
}

TEST_F(TemplateTest, AResourcePathCannotLeaveTheAssets) {
    const std::optional<std::string> inside = Resources::Locate("Data/Layers.yaml");
    ASSERT_TRUE(inside);
    for (const std::string& path :
         {std::string("../CMakeLists.txt"), std::string("Data/../../CMakeLists.txt"), *inside}) {
        EXPECT_FALSE(Resources::ReadFile(path)) << path;
    }
    EXPECT_THAT(Resources::List("..", ".txt"), ElementsAre());
}

}  // namespace
