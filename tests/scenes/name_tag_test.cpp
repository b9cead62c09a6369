// The network match's name tag: a Persian name comes out joined and right to left, and is drawn
// as shaped, never reordered a second time.
#include "engine/render/text_renderer.h"
#include "frontend/persian_shaper.h"
#include "frontend/player_name.h"
#include "scenes/prefabs/name_tag.h"
#include "tests/engine/render_fixture.h"

#include <vector>

using namespace engine;

namespace {

const std::string kName = "بهمن";  // four letters that all join: no gap once shaped

class NameTagTest : public rendertest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Templates::clear();
        scenes::prefabs::registerNameTag();
    }
    void TearDown() override {
        Templates::clear();
        SceneTest::TearDown();
    }
    TextRenderer& reference(const std::string& text, float y, bool visualOrder) {
        GameObject& object = scene.create("reference");
        object.transform().setPosition({0, y, 0});
        auto& t = object.addComponent<TextRenderer>();
        t.setLineHeight(1.0f);
        t.setVisualOrder(visualOrder);
        t.setText(text);
        return t;
    }
    // Which columns of a band of rows hold ink.
    static std::vector<bool> inkColumns(SDL_Surface* shot, int top, int bottom) {
        std::vector<bool> ink(shot->w, false);
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < shot->w; ++x)
                if (rendertest::pixel(shot, x, y).r > 40) ink[x] = true;
        return ink;
    }
    static int gapsInside(const std::vector<bool>& ink) {
        int first = -1, last = -1, gaps = 0;
        for (int x = 0; x < static_cast<int>(ink.size()); ++x)
            if (ink[x]) (first < 0 ? first : last) = x, last = x;
        for (int x = first + 1; x < last; ++x)
            if (!ink[x] && ink[x - 1]) ++gaps;
        return first < 0 ? -1 : gaps;
    }
};

TEST_F(NameTagTest, APersianNameIsDrawnJoinedAndInTheShapersOrder) {
    addCamera({0, 0, -10}, {0, 0, 0, 1});
    GameObject* tag = scene.instantiate(scenes::prefabs::kPlayerNameTag, {0, 2, 0});
    ASSERT_NE(tag, nullptr);
    tag->getComponent<TextRenderer>()->setLineHeight(1.0f);
    tag->getComponent<game::PlayerName>()->setName(kName);
    const std::string shaped = game::PersianShaper::ShapeText(kName);
    EXPECT_EQ(tag->getComponent<TextRenderer>()->text(), shaped);
    EXPECT_TRUE(tag->getComponent<TextRenderer>()->visualOrder());
    reference(shaped, 0, true);    // the same text, drawn as it stands
    reference(shaped, -2, false);  // the same text reordered once more

    SurfacePtr shot = renderOffscreen(scene);
    ASSERT_TRUE(shot);
    // The rows of each line, a unit (72 pixels) tall around its centre; the view's centre is row 360.
    auto line = [&](int centre) { return inkColumns(shot.get(), centre - 40, centre + 40); };
    std::vector<bool> tagInk = line(360 - 144), sameInk = line(360), reorderedInk = line(360 + 144);
    EXPECT_EQ(gapsInside(tagInk), 0);  // joined into one stroke
    EXPECT_EQ(tagInk, sameInk);        // no second reordering
    EXPECT_NE(tagInk, reorderedInk);
    EXPECT_GT(gapsInside(reorderedInk), 0);
}

}  // namespace
