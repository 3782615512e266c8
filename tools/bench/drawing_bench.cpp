/*
 * Measures how much slower the game draws its fullest frame than bare SDL calls would. All level
 * solutions are first replayed against a counting backend to find the frame with the most quads.
 * That level is then replayed up to the same frame number, where a recording backend notes the
 * draw calls, and the two ways of drawing are timed in turn. This relies on a replay running the
 * same way each time.
 */
#include "replay.h"

#include "display/native_stage.h"
#include "host/sdl/sdl_graphics.h"
#include "host/sdl/surface.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

namespace scurrabel {
namespace {

constexpr Rect screen{0, 0, 1364, 768};

/// Draws nothing, and counts quads.
class Census : public OffscreenGraphics {
public:
    void drawQuads(GpuTexture* /*texture*/, std::span<const Vertex> vertices) override { quads += vertices.size() / 4; }
    std::size_t quads = 0;
};

// Level and frame number together are enough to reach the same picture again in a second replay.
struct Busiest {
    int level = 0;
    long frame = 0;
    std::size_t quads = 0;
    /// Of any frame in play, not only of this one.
    int mostDrawCalls = 0;
};

Busiest findBusiestFrame() {
    Busiest busiest;
    for (int level = 1; level <= companyLevels; ++level) {
        const auto census = std::make_shared<Census>();
        Driver game(quietOptions());
        replaySolution(game, level, [&] {
            game.frames(1);
            // Frames under the gate or on another form are not play and are left out.
            if (Driver::gateRuns() || Driver::topForm() != "level")
                return;
            // The census serves the whole level, so it is cleared before each frame is drawn.
            census->quads = 0;
            game.simulation().host.graphics().drawInto(census, [] { nativeStage().render(screen); });
            // Updated before the comparison, because the assignment below copies it into the new
            // record. On a tie in quads the earlier frame stays.
            busiest.mostDrawCalls = std::max(busiest.mostDrawCalls, nativeStage().drawCalls());
            if (census->quads > busiest.quads)
                busiest = {level, game.simulation().frame(), census->quads, busiest.mostDrawCalls};
        });
    }
    return busiest;
}

/// The game's real drawing, which can also note a frame down and draw it again with bare SDL calls.
class Recorder : public SdlGraphics {
public:
    using SdlGraphics::SdlGraphics;

    std::unique_ptr<GpuTexture> createTexture(const Bitmap& bitmap) override {
        auto texture = SdlGraphics::createTexture(bitmap);
        // Keyed by address: if a later texture gets the address of a freed one, its copy replaces
        // the old.
        auto& copy = _copies[texture.get()];
        copy.reset(SDL_CreateTextureFromSurface(renderer(), viewAsSurface(bitmap).get()));
        SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeLinear);
        return texture;
    }

    void drawQuads(GpuTexture* texture, std::span<const Vertex> vertices) override {
        // The real drawing goes on while recording, so the noted frame also appears as usual.
        SdlGraphics::drawQuads(texture, vertices);
        if (!recording)
            return;
        _calls.push_back({_copies[texture].get(), {}});
        for (std::size_t first = 0; first < vertices.size(); first += 4) {
            // Splits a quad along the diagonal from corner 0 to corner 2. Its 4 vertices become 6,
            // which lets `drawBare` do without indices.
            for (const int corner : {0, 1, 2, 0, 2, 3}) {
                const Vertex& v = vertices[first + corner];
                _calls.back().triangles.push_back({{v.x, v.y}, {v.tint.r, v.tint.g, v.tint.b, v.tint.a}, {v.u, v.v}});
            }
        }
    }

    void drawBare() const {
        SDL_RenderClear(renderer());
        // One SDL call for each recorded one, in the same order, so both sides draw equal batches
        // and differ in the work around them.
        for (const Call& call : _calls)
            SDL_RenderGeometry(renderer(), call.texture, call.triangles.data(), static_cast<int>(call.triangles.size()),
                               nullptr, 0);
    }

    /// Reading a pixel back waits until the frame has really been drawn.
    void finish() const {
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(renderer(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    }

    // Switched on for a single render; calls are appended and never cleared, so a second recorded
    // frame would be drawn on top of the first.
    bool recording = false;

private:
    struct Call {
        // Borrowed from `_copies`, which must keep the texture for as long as the call is
        // replayed.
        SDL_Texture* texture;
        std::vector<SDL_Vertex> triangles;
    };

    std::map<GpuTexture*, Handle<SDL_Texture, SDL_DestroyTexture>> _copies;
    std::vector<Call> _calls;
};

void compareWithBareSdl(benchmark::State& state, Recorder& recorder) {
    recorder.recording = true;
    nativeStage().render(screen);
    recorder.recording = false;
    // Lets the recorded frame finish, so that its work does not run into the first measurement.
    recorder.finish();

    std::vector<double> own, bare;
    // The two are timed alternately, so that a slow spell of the machine touches both.
    for ([[maybe_unused]] auto iteration : state) {
        own.push_back(secondsOf([&] {
            nativeStage().render(screen);
            recorder.finish();
        }));
        bare.push_back(secondsOf([&] {
            recorder.drawBare();
            recorder.finish();
        }));
        // The reported time is the game's own drawing; bare SDL enters through the ratio alone,
        // where medians of 3 and 2 milliseconds give 1.5.
        state.SetIterationTime(own.back());
    }
    state.counters["times_bare_sdl"] = median(own) / median(bare);
}

void drawingTheBusiestFrame(benchmark::State& state) {
    // Declared before the recorder, so that it is destroyed after this function has let go of the
    // recorder.
    const Handle<SDL_Window, SDL_DestroyWindow> window(
        SDL_CreateWindow("Benchmark", 0, 0, screen.width, screen.height, 0));
    const auto recorder = std::make_shared<Recorder>(Renderer(SDL_CreateRenderer(window.get(), -1, 0)));
    SDL_RendererInfo renderer{};
    // Also catches a window that could not be made, since no renderer comes of it, and does so
    // before the long search.
    if (SDL_GetRendererInfo(recorder->renderer(), &renderer) != 0) {
        state.SkipWithError("there is no window to draw in");
        return;
    }

    const Busiest busiest = findBusiestFrame();
    Driver game(quietOptions());
    replaySolution(game, busiest.level, [&] {
        // The callback has to advance the game itself, just as in the search, or the frame numbers
        // would not match.
        game.frames(1);
        if (game.simulation().frame() == busiest.frame)
            game.simulation().host.graphics().drawInto(recorder, [&] { compareWithBareSdl(state, *recorder); });
    });
    state.SetLabel(renderer.name);
    state.counters["level"] = busiest.level;
    state.counters["quads"] = static_cast<double>(busiest.quads);
    state.counters["most_draw_calls"] = busiest.mostDrawCalls;
}
// With a fixed iteration count the library makes no trial runs, each of which would repeat the
// whole search.
BENCHMARK(drawingTheBusiestFrame)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace scurrabel
