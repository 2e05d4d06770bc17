#include "frame/label.h"

#include "frame/display.h"

namespace {
const int kGlyphSize = 5;

// The first index from `lo` up to `end` for which `before` is false (`end` when there is none),
// `before` being true for a prefix of the indexes.
template <typename Before>
size_t FirstNotBefore(size_t lo, size_t end, Before before) {
    while (lo < end) {
        size_t mid = lo + (end - lo) / 2;
        if (before(mid)) {
            lo = mid + 1;
        } else {
            end = mid;
        }
    }
    return lo;
}
}  // namespace

cLabel::cLabel(float x, float y, int startLayer) : cRenderable(startLayer, ImageFont, x, y, 0), letterGap(1) {
    text.reserve(100);
}

cLabel::~cLabel() {}

// Straight into the text's reserved room: a changing readout or message must not build a
// temporary string on the heap every time.
void cLabel::SetText(const char* t) {
    text.assign(t ? t : "");
    UpperCase();
}

void cLabel::SetText(const std::string& t) {
    text.assign(t);
    UpperCase();
}

void cLabel::UpperCase() {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
}

// Only the glyphs that reach into the surface's clip rectangle are blitted: a caption can be far
// wider than the screen, and the blit's 16-bit place would wrap a glyph 65536 pixels off back
// onto it. A glyph's column never falls as its index grows (for a step of 0 or more), so the
// first glyph past the right edge ends the line, and the glyphs left of the left edge are a
// prefix, passed over by halving.
void cLabel::Draw(float, float, SDL_Surface* dst) {
    const int y = static_cast<int>(position.y);
    const int step = letterGap + kGlyphSize;
    const bool ordered = step >= 0;
    const SDL_Rect& clip = dst->clip_rect;
    if (y >= clip.y + clip.h || y + kGlyphSize <= clip.y) return;
    const int clipLeft = clip.x, clipRight = clip.x + clip.w;
    const float left = position.x;
    auto column = [left, step](size_t i) {
        return static_cast<int>(left + static_cast<float>(static_cast<int>(i) * step));
    };
    auto leftOfClip = [&](size_t i) { return column(i) + kGlyphSize <= clipLeft; };
    for (size_t i = 0; i < text.size(); ++i) {
        int c = static_cast<unsigned char>(text[i]);
        if (c == ' ') continue;
        int x = column(i);
        if (ordered && x >= clipRight) break;
        if (ordered && x + kGlyphSize <= clipLeft) {
            i = FirstNotBefore(i + 1, text.size(), leftOfClip) - 1;
            continue;
        }
        // Bytes the font lacks draw its first cell, the blank one, and still take their place.
        int cell = (c >= 33 && c <= 95) ? c - 32 : 0;
        imageGroup->BlitPart(frame, dst, x, y, (cell % 16) * kGlyphSize, (cell / 16) * kGlyphSize, kGlyphSize,
                             kGlyphSize);
    }
}

int cLabel::Update(int) { return 0; }

int cLabel::GetWidth() const { return static_cast<int>(text.size()) * (letterGap + kGlyphSize); }

int cLabel::GetHeight() const { return kGlyphSize + 1; }

void CentreX(cRenderable& r) {
    SDL_Surface* screen = cDisplay::Instance()->screen;
    int screenWidth = screen ? screen->w : 320;
    float x = static_cast<float>(screenWidth - r.GetWidth()) * 0.5f;
    r.SetPosition(x, r.position.y);
}
