#include "engine/ui/banner_strip.h"

#include "engine/render/painter.h"
#include "engine/render/text_layout.h"
#include "engine/render/view.h"

namespace engine {

Rect BannerStrip::rectFor(AdPosition position) {
    float y = position == AdPosition::Bottom ? View::kHeight - kHeight : 0;
    return {(View::kWidth - kWidth) / 2, y, kWidth, kHeight};
}

void BannerStrip::draw(Painter& painter) {
    TextStyle label;
    label.size = 22;
    label.color = {0.25f, 0.25f, 0.25f, 1};
    label.hAlign = HAlign::Center;
    label.vAlign = VAlign::Middle;
    label.wrap = false;
    for (const BannerView* banner : BannerView::all()) {
        if (!banner->visible()) continue;
        Rect strip = rectFor(banner->position());
        painter.fillRect(strip, kBackground);
        painter.outlineRect(strip, {0.55f, 0.55f, 0.5f, 1}, 1);
        drawText(painter, "Advertisement", label, strip);
    }
}

}  // namespace engine
