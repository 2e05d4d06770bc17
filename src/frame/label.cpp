#include "frame/label.h"

#include "frame/display.h"

namespace {
const int kGlyphSize = 5;
}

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

void cLabel::Draw(float, float, SDL_Surface* dst) {
    int y = static_cast<int>(position.y);
    for (size_t i = 0; i < text.size(); ++i) {
        int c = static_cast<unsigned char>(text[i]);
        if (c == ' ') continue;
        // Bytes the font lacks draw its first cell, the blank one, and still take their place.
        int cell = (c >= 33 && c <= 95) ? c - 32 : 0;
        int x = static_cast<int>(position.x + static_cast<float>(static_cast<int>(i) * (letterGap + kGlyphSize)));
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
