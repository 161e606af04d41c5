/*
 * Paints texts and sprites into bitmaps and compares their sizes and inked pixels. One typesetter
 * serves both, as sprites are painted with it too. A missing font surfaces as a logged error,
 * which the last test collects.
 */
#include <gmock/gmock.h>

#include "engine/ui/sprite_art.h"
#include "platform/text/sprite_painter.h"
#include "platform/text/typesetter.h"
#include "support/engine_test.h"

namespace {

// Counts every pixel with some alpha, so outlines and soft edges are ink too.
int InkedPixels(const Bitmap& picture) {
    return static_cast<int>(std::ranges::count_if(picture.pixels, [](Bitmap::Pixel pixel) { return pixel.a > 0; }));
}

class TextTest : public EngineTest {
protected:
    Typesetter typesetter;
};

// Whole files are checked, so every translation in them is, along with a few that the code holds.
TEST_F(TextTest, EveryCharacterOfTheInterfaceHasAGlyph) {
    // A character that must be lacking shows that Covers can say no; without it the checks below
    // could pass emptily.
    EXPECT_FALSE(typesetter.Covers("\U0001F984"));
    EXPECT_TRUE(typesetter.Covers("关卡金币解锁抽奖礼盒特别"));
    for (const auto& [folder, ending] : {std::pair{"screens", ".yaml"}, {"framework", ".yaml"}, {"sprites", ".svg"}}) {
        const std::vector<std::string> files = Resources::List(folder, ending);
        // A folder that lists nothing would otherwise let the loop pass untested.
        ASSERT_FALSE(files.empty());
        for (const std::string& file : files)
            EXPECT_TRUE(typesetter.Covers(*Resources::ReadFile(file + ending))) << file;
    }
}

TEST_F(TextTest, ALongTextShrinksOrWrapsToItsWidth) {
    for (const char* text :
         {"Use the scene to take out the target!", "利用场景里的机关，干掉目标！", "しかけでターゲットを倒そう！"}) {
        SCOPED_TRACE(text);
        TextStyle style{.size = 40, .outline = 4};
        const Bitmap whole = typesetter.Paint(text, style);
        style.maxWidth = 300;
        const Bitmap shrunk = typesetter.Paint(text, style);
        style.wrap = true;
        const Bitmap wrapped = typesetter.Paint(text, style);

        // maxWidth bounds the text without its margin, which is added on both sides.
        const int limit = 300 + 2 * style.Margin();
        EXPECT_GT(whole.width, limit);
        EXPECT_LE(shrunk.width, limit);
        EXPECT_LT(shrunk.height, whole.height);
        EXPECT_LE(wrapped.width, limit);
        // Wrapping keeps the letters at full size, so the ink stays within 5 percent, while
        // shrinking would lose much of it.
        EXPECT_NEAR(InkedPixels(wrapped), InkedPixels(whole), InkedPixels(whole) * 0.05);
    }
}

TEST_F(TextTest, EverySpritePaintsAtTheSizeAskedFor) {
    for (const std::string& path : Resources::List("sprites", ".svg")) {
        const std::string name = path.substr(path.find('/') + 1);
        SCOPED_TRACE(name);
        const Bitmap picture = PaintSprite(name, 2, typesetter);
        EXPECT_NEAR(picture.width, SpriteArt::Find(name)->size.x * 2, 1);
        EXPECT_NEAR(picture.height, SpriteArt::Find(name)->size.y * 2, 1);
        EXPECT_GT(InkedPixels(picture), 0);
    }
    EXPECT_NE(PaintSprite("target_en", 1, typesetter).pixels, PaintSprite("target_cn", 1, typesetter).pixels);
}

TEST_F(TextTest, AMissingFontIsOneErrorAndTheTextStillShows) {
    const TextStyle style{.font = "No Such Family"};
    EXPECT_GT(InkedPixels(typesetter.Paint("Stage 1", style)), 0);
    // Another text in the same missing font must not log the error again.
    typesetter.Paint("Stage 2", style);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("No Such Family")));
}

}  // namespace
