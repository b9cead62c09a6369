/*
 * Finds the playing video and paints its card in layers, the ground first, then the title, then
 * the bar track and the played part.
 */
#include "engine/ui/video_card.h"

#include "engine/core/scene.h"
#include "engine/platform/video_player.h"
#include "engine/render/painter.h"
#include "engine/render/text_layout.h"
#include "engine/render/view.h"

namespace engine {

const VideoPlayer* VideoCard::shown(Scene& scene) {
    const VideoPlayer* last = nullptr;
    for (VideoPlayer* player : scene.findAll<VideoPlayer>())
        if (player->enabled() && player->isPlaying()) last = player;
    return last;
}

// The 320 is the margin of 160 taken off on both sides, which centres the bar.
Rect VideoCard::barRect() { return {160, View::kHeight - 64, View::kWidth - 320, 6}; }

void VideoCard::draw(Scene& scene, Painter& painter) {
    const VideoPlayer* player = shown(scene);
    if (!player) return;
    // A clip left over from earlier drawing would cut the card.
    painter.setClip(std::nullopt);
    painter.fillRect({0, 0, View::kWidth, View::kHeight}, kBackground);

    TextStyle title;
    title.size = 72;
    title.hAlign = HAlign::Center;
    title.vAlign = VAlign::Middle;
    drawText(painter, player->clip().empty() ? "Video" : player->clip(), title,
             {80, 0, View::kWidth - 160, View::kHeight});

    Rect bar = barRect();
    // 15 s of a 60 s clip give 0.25. A length of zero counts as fully played, which also avoids
    // the division.
    float played = player->length() > 0 ? math::clamp01(player->time() / player->length()) : 1.0f;
    painter.fillRect(bar, kBarTrack);
    if (played > 0) painter.fillRect({bar.x, bar.y, bar.w * played, bar.h}, kBarFill);
}

}  // namespace engine
