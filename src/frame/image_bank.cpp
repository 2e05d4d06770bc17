#include "frame/image_bank.h"

#include <cstdio>

#include "frame/bmp_header.h"
#include "frame/pixel_fill.h"

cImageGroup::cImageGroup() { images.reserve(1); }

cImageGroup::~cImageGroup() { FreeImages(); }

int cImageGroup::LoadImage(const char* path, SDL_Surface* screen, bool useKey, uint8_t r, uint8_t g,
                           uint8_t b) {
    SDL_RWops* rw = SDL_RWFromFile(path, "rb");
    if (!rw) return 1;
    // The header is read here first: SDL allocates whatever size it claims.
    uint8_t header[kBmpHeaderBytes];
    int got = SDL_RWread(rw, header, 1, static_cast<int>(sizeof header));
    if (got <= 0 || !BmpHeaderIsSane(header, static_cast<size_t>(got)) || SDL_RWseek(rw, 0, RW_SEEK_SET) != 0) {
        SDL_RWclose(rw);
        return 1;
    }
    SDL_Surface* surface = SDL_LoadBMP_RW(rw, 1);
    if (!surface) return 1;
    // Some SDL builds hand back an 8-bit surface without a palette (an old 12-byte header, an
    // odd bit count); mapping a colour or converting it then crashes inside SDL.
    if (surface->format->BitsPerPixel <= 8 && !surface->format->palette) {
        SDL_FreeSurface(surface);
        return 1;
    }
    if (useKey) SDL_SetColorKey(surface, SDL_SRCCOLORKEY, SDL_MapRGB(surface->format, r, g, b));
    if (screen) {
        SDL_Surface* converted = SDL_ConvertSurface(surface, screen->format, 0);
        SDL_FreeSurface(surface);
        // A frame that could not be converted counts as not loaded: no frame is ever null.
        if (!converted) return 1;
        surface = converted;
    }
    images.push_back(surface);
    return 0;
}

void cImageGroup::BlitPart(int i, SDL_Surface* dst, int x, int y, int sx, int sy, int w, int h) const {
    SDL_Surface* src = GetImage(i);
    if (!src) return;
    SDL_Rect from = {static_cast<Sint16>(sx), static_cast<Sint16>(sy), static_cast<Uint16>(w),
                     static_cast<Uint16>(h)};
    SDL_Rect to = {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w),
                   static_cast<Uint16>(h)};
    BlitOnto(src, &from, dst, &to);
}

void cImageGroup::Blit(int i, SDL_Surface* dst, int x, int y) const {
    SDL_Surface* src = GetImage(i);
    if (!src) return;
    BlitPart(i, dst, x, y, 0, 0, src->w, src->h);
}

void cImageGroup::EncodeForDrawingOnly() {
    for (SDL_Surface* s : images) {
        if (s->flags & SDL_SRCCOLORKEY) SDL_SetColorKey(s, SDL_SRCCOLORKEY | SDL_RLEACCEL, s->format->colorkey);
    }
}

void cImageGroup::FreeImages() {
    for (SDL_Surface* s : images) SDL_FreeSurface(s);
    images.clear();
}

namespace {

struct NumberedFiles {
    const char* pattern;  // printf pattern with one %d, or a plain name
    int count;            // 0 for a plain name
};

int LoadFiles(cImageGroup& group, SDL_Surface* screen, const NumberedFiles& files) {
    char path[100];
    int n = files.count == 0 ? 1 : files.count;
    for (int i = 0; i < n; ++i) {
        if (files.count == 0)
            std::snprintf(path, sizeof path, "%s", files.pattern);
        else
            std::snprintf(path, sizeof path, files.pattern, i);
        if (group.LoadImage(path, screen, true, 255, 0, 255) != 0) return 1;
    }
    return 0;
}

const NumberedFiles kPlainGroups[ImageGroupCount] = {
    {"images/rocket_%d.bmp", 8}, {"images/bullet.bmp", 0},   {"images/bomb_%d.bmp", 3},
    {"images/bunk_%d.bmp", 4},   {"images/sbunk.bmp", 0},    {"images/mapgun_%d.bmp", 2},
    {"images/ball_%d.bmp", 2},   {"images/ground.bmp", 0},   {"images/grave_%d.bmp", 2},
    {"images/smoke_%d.bmp", 3},  {"images/shrap_%d.bmp", 3}, {"images/font_%d.bmp", 2},
    {"images/logo.bmp", 0},
#ifdef ROTORFRONT_DIAG
    {"images/mark_%d.bmp", 5},
#endif
};

// Per kind, the files of team 0 then team 1; infantry appends the engineers' frames.
const NumberedFiles kTeamGroups[TeamImageKindCount][2][2] = {
    {{{"images/chop_g_%d.bmp", 9}, {nullptr, 0}}, {{"images/chop_b_%d.bmp", 9}, {nullptr, 0}}},
    {{{"images/tank_p.bmp", 0}, {nullptr, 0}}, {{"images/tank_c.bmp", 0}, {nullptr, 0}}},
    {{{"images/van_p.bmp", 0}, {nullptr, 0}}, {{"images/van_c.bmp", 0}, {nullptr, 0}}},
    {{{"images/truck_g_%d.bmp", 2}, {nullptr, 0}}, {{"images/truck_b_%d.bmp", 2}, {nullptr, 0}}},
    {{{"images/inf_g_%d.bmp", 8}, {"images/eng_g_%d.bmp", 4}},
     {{"images/inf_b_%d.bmp", 8}, {"images/eng_b_%d.bmp", 4}}},
    {{{"images/pad_p_%d.bmp", 4}, {nullptr, 0}}, {{"images/pad_c_%d.bmp", 4}, {nullptr, 0}}},
};

}  // namespace

// Without a guarded static: made by the main thread's first call, before any other thread runs.
cImageBank* cImageBank::Instance() {
    static cImageBank* instance = nullptr;
    if (!instance) instance = new cImageBank();
    return instance;
}

int cImageBank::LoadAll(SDL_Surface* screen) {
    for (int g = 0; g < ImageGroupCount; ++g) {
        if (LoadFiles(groups[g], screen, kPlainGroups[g]) != 0) return 1;
    }
    // The menus' 256x80 logo is most of a menu frame's drawing without it.
    groups[ImageLogo].EncodeForDrawingOnly();
    for (int kind = 0; kind < TeamImageKindCount; ++kind) {
        for (int team = 0; team < 2; ++team) {
            for (const NumberedFiles& files : kTeamGroups[kind][team]) {
                if (files.pattern && LoadFiles(teamGroups[team][kind], screen, files) != 0) return 1;
            }
        }
    }
    return 0;
}

int cImageBank::FreeAll() {
    for (int kind = 0; kind < TeamImageKindCount; ++kind) {
        for (int team = 0; team < 2; ++team) teamGroups[team][kind].FreeImages();
    }
    for (cImageGroup& g : groups) g.FreeImages();
    return 0;
}
