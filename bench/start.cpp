// The cold start to the interactive title, in processor time: from nothing to
// the title with its start button up and drawn. The start-up and title screens
// wait 7.6 s of game time by design; headless steps make those waits cost only
// their frames. Measured in this process (the engine, the scenes, and every
// frame drawn off screen where it changed, as the window draws) and as the
// game's own program run headless (process start included, nothing drawn).
#include "bench/GameSession.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/backend/sdl/OffscreenCanvas.h"
#include "engine/backend/sdl/SceneRenderer.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

double processCpuMillis() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void coldStartInProcess(benchmark::State& state) {
    for (auto _ : state) {
        const double start = processCpuMillis();
        bench_support::GameSession game;
        engine::OffscreenCanvas canvas;
        game.load("Init");
        int drawn = 0;
        auto drawIfChanged = [&] {
            if (!canvas.sceneRenderer().collectChanges(game.engine())) return;
            canvas.sceneRenderer().drawCollected(game.engine());
            ++drawn;
        };
        game.until(
            [&] {
                drawIfChanged();
                return game.engine().sceneName() == "Title" && game.shown("StartBtn");
            },
            15, "the title's start button");
        drawIfChanged();
        state.counters["cpu_ms"] = processCpuMillis() - start;
        state.counters["game_s"] = static_cast<double>(game.engine().clock().now()) / 1e6;
        state.counters["frames_drawn"] = drawn;
    }
}
BENCHMARK(coldStartInProcess)->Iterations(1)->Unit(benchmark::kMillisecond);

void coldStartOfTheProgram(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / ("nightcell-bench-start-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string script = (folder / "title.play").string(), prefs = (folder / "prefs.json").string();
    std::ofstream(script) << "until scene Title within 3\nuntil active StartBtn within 10\n";
    for (auto _ : state) {
        fs::remove(prefs);
        const char* argv[] = {NIGHTCELL_BINARY, "--play", script.c_str(), "--prefs", prefs.c_str(), "--online",
                              nullptr};
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        if (posix_spawn(&child, NIGHTCELL_BINARY, &quiet, nullptr, const_cast<char**>(argv), environ) != 0) {
            state.SkipWithError("cannot start the game");
            break;
        }
        posix_spawn_file_actions_destroy(&quiet);
        int status = 0;
        rusage used{};
        wait4(child, &status, 0, &used);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the title never became interactive");
            break;
        }
        auto millis = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
        state.counters["cpu_ms"] = millis(used.ru_utime) + millis(used.ru_stime);
        state.counters["peak_MiB"] = static_cast<double>(used.ru_maxrss) / 1024;
    }
    fs::remove_all(folder);
}
BENCHMARK(coldStartOfTheProgram)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
