#pragma once
// The fixed logical view every scene is laid out in; the window scales it to its own size.

namespace engine {

struct View {
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;
};

}  // namespace engine
