// A room frame, headless: update and draw through SDL's software renderer over
// 3600 frames (a minute) in chapter 1's first room with its talk being typed
// and read, drawn at every frame; then the same under a full-screen fade.
// Prints p50, p99 and the longest frame, in wall time and in processor time.
#include "bench/GameSession.h"

#include "engine/backend/sdl/OffscreenCanvas.h"
#include "engine/backend/sdl/SceneRenderer.h"

namespace {

constexpr int framesMeasured = 3600;
constexpr int framesBetweenTaps = 90;

// Plays the room for a minute; `everyFrame` may add to the scene before each frame.
template <class Each>
void playRoom(benchmark::State& state, Each everyFrame) {
    for (auto _ : state) {
        bench_support::GameSession game;
        game.enterChapterOne();
        engine::OffscreenCanvas canvas;
        canvas.draw(game.engine());  // the first draw opens the fonts
        bench_support::FrameTimes times;
        for (int frame = 0; frame < framesMeasured; ++frame) {
            const auto start = bench_support::FrameTimes::now();
            everyFrame(game, frame);
            // The player reads on, as one does.
            if (frame % framesBetweenTaps == 0 && game.shown("TalkWindow")) game.driver().tap("TalkWindow/Tap");
            game.driver().stepFrame();
            canvas.draw(game.engine());
            times.add(start);
        }
        times.report(state);
        state.counters["talk_lines_drawn"] =
            static_cast<double>(canvas.sceneRenderer().text().renderedLines());
    }
}

void roomWithItsTalk(benchmark::State& state) {
    playRoom(state, [](bench_support::GameSession&, int) {});
}
BENCHMARK(roomWithItsTalk)->Iterations(1)->Unit(benchmark::kMillisecond);

// A fade of one second each way, started again as it ends: black over the room at every frame.
void roomUnderAFullScreenFade(benchmark::State& state) {
    constexpr int fadeFrames = 120;
    playRoom(state, [](bench_support::GameSession& game, int frame) {
        if (frame % fadeFrames == 0) game.engine().instantiate("Common/FadeInOut1");
    });
}
BENCHMARK(roomUnderAFullScreenFade)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
