// Frame costs that grow with the battlefield: drawing a full set of layers and pixel collision.
// Run headless: SDL_VIDEODRIVER=dummy build/bench/rotorfront_bench
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "frame/display.h"
#include "frame/renderable.h"

namespace {

// Set up once, on the first call, and shared by both benchmarks: SDL video, a 320x240 16-bit mode,
// and the display bound to it.
SDL_Surface* Screen() {
    static SDL_Surface* screen = nullptr;
    if (!screen) {
        SDL_Init(SDL_INIT_VIDEO);
        screen = SDL_SetVideoMode(320, 240, 16, 0);
        cDisplay::Instance()->Init(screen);
    }
    return screen;
}

// A colour-keyed sprite: a 2-pixel magenta rim, made transparent by the key, around a green body,
// which is 26x12 for a 30x16 sprite.
SDL_Surface* Sprite(SDL_Surface* screen, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, screen->format->Rmask, screen->format->Gmask,
                                          screen->format->Bmask, 0);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 255, 0, 255));
    SDL_Rect body = {2, 2, static_cast<Uint16>(w - 4), static_cast<Uint16>(h - 4)};
    SDL_FillRect(s, &body, SDL_MapRGB(s->format, 80, 200, 80));
    SDL_SetColorKey(s, SDL_SRCCOLORKEY, SDL_MapRGB(s->format, 255, 0, 255));
    return s;
}

void BM_RenderLayers(benchmark::State& state) {
    SDL_Surface* screen = Screen();
    cImageGroup group;
    group.images.push_back(Sprite(screen, 30, 16));
    std::vector<cRenderable*> objects;
    // Layer i % 11, x (i*37) % 640 and y 40 + i % 180: for example, object 20 goes on layer 9 at x
    // 100, y 60.
    for (int i = 0; i < state.range(0); ++i)
        objects.push_back(new cRenderable(i % 11, &group, static_cast<float>((i * 37) % 640), 40.0f + i % 180, 0));
    // Only Render is timed; building and deleting the objects lie outside the loop.
    for (auto _ : state) cDisplay::Instance()->Render(160.0f, 0.0f);
    for (cRenderable* r : objects) delete r;
}
BENCHMARK(BM_RenderLayers)->Arg(50)->Arg(200)->Arg(800);

void BM_CollidesWith(benchmark::State& state) {
    SDL_Surface* screen = Screen();
    cImageGroup group;
    group.images.push_back(Sprite(screen, 30, 22));
    cRenderable a(3, &group, 0.0f, 0.0f, 0), b(3, &group, 27.5f, 19.5f, 0);  // overlap only in transparent rims
    // DoNotOptimize keeps each result, so the call cannot be dropped.
    for (auto _ : state) benchmark::DoNotOptimize(a.CollidesWith(b));
}
BENCHMARK(BM_CollidesWith);

}  // namespace
