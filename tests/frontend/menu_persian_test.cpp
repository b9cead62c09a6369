// Persian on the menu: the play button's label drawn from its letters looks exactly like its
// joined presentation forms laid out right to left, not like the letters drawn unjoined; and
// the font has a glyph for every character of every Persian menu text as it is drawn.
#include "tests/engine/render_fixture.h"

#include "engine/render/bidi.h"
#include "engine/render/fonts.h"
#include "engine/core/utf8.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "frontend/menu_lang.h"

#include <SDL_ttf.h>

#include <string>

using namespace engine;

namespace {

std::string letsRockInPersian() {
    for (const auto& row : game::MenuLang::rows())
        if (row.field == &game::MenuLang::letsRocktxt) return std::string(row.fa);
    return "";
}

// "بریم برای جنگ" in display order: gaf, noon, jeem joined; yeh, alef, reh, beh; meem, yeh,
// reh, beh; each letter in the form its neighbours give it.
const std::u32string kJoinedVisual = U"\uFB93\uFEE8\uFE9F \uFBFC\uFE8D\uFEAE\uFE91 \uFEE2\uFBFE\uFEAE\uFE91";
// The same letters, each on its own.
const std::u32string kUnjoinedVisual = U"\uFB92\uFEE5\uFE9D \uFBFC\uFE8D\uFEAD\uFE8F \uFEE1\uFBFC\uFEAD\uFE8F";

class PersianMenuText : public rendertest::SceneTest {
protected:
    // The label as the menu draws it: a text element on a canvas.
    SurfacePtr draw(const std::string& text, bool visualOrder) {
        Scene scene("Label");
        scene.create("Camera").addComponent<Camera>().setBackground({0, 0, 0, 1});
        GameObject& canvas = scene.create("Canvas");
        canvas.addComponent<Canvas>();
        auto& label = scene.create("letsRocktxt", &canvas).addComponent<Text>();
        label.setSize({600, 120});
        label.setFontSize(56);
        label.setAlignment(HAlign::Center, VAlign::Middle);
        label.setVisualOrder(visualOrder);
        label.setText(text);
        scene.runFrame(1.0f / 60.0f);
        return renderOffscreen(scene);
    }
    static int differingPixels(SDL_Surface* a, SDL_Surface* b) {
        int n = 0;
        for (int y = 0; y < a->h; ++y)
            for (int x = 0; x < a->w; ++x)
                if (!(rendertest::pixel(a, x, y) == rendertest::pixel(b, x, y))) ++n;
        return n;
    }
    static int litPixels(SDL_Surface* a) {
        int n = 0;
        for (int y = 0; y < a->h; ++y)
            for (int x = 0; x < a->w; ++x) n += rendertest::pixel(a, x, y).r > 128;
        return n;
    }
};

TEST_F(PersianMenuText, TheLabelIsDrawnJoinedAndRightToLeft) {
    const std::string logical = letsRockInPersian();
    ASSERT_EQ(logical, "بریم برای جنگ");
    EXPECT_EQ(utf8::decode(bidiVisualOrder(logical)), kJoinedVisual);

    SurfacePtr menu = draw(logical, false);
    SurfacePtr joined = draw(utf8::encode(kJoinedVisual), true);
    SurfacePtr unjoined = draw(utf8::encode(kUnjoinedVisual), true);
    ASSERT_TRUE(menu && joined && unjoined);
    EXPECT_GT(litPixels(menu.get()), 1000);  // something was drawn at all
    EXPECT_EQ(differingPixels(menu.get(), joined.get()), 0);
    EXPECT_GT(differingPixels(menu.get(), unjoined.get()), 500);
}

TEST_F(PersianMenuText, TheFontHasEveryGlyphOfThePersianMenuTexts) {
    TTF_Font* font = Fonts::get(24);
    ASSERT_NE(font, nullptr) << "the game's font is missing";
    std::vector<std::string> texts;
    for (const auto& row : game::MenuLang::rows()) texts.emplace_back(row.fa);
    texts.emplace_back(" بازی برومکل رو بازی کن عالیه ");  // the Persian share text
    for (const std::string& text : texts)
        for (char32_t c : utf8::decode(bidiVisualOrder(text)))
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)))
                << "no glyph for U+" << std::hex << static_cast<unsigned>(c) << " in \"" << text << "\"";
}

}  // namespace
