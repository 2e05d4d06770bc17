/*
 * Lays out the sheet in two passes. The first walks the rows, placing titles and cells, wrapping a
 * line once it would pass kMaxWidth, and tracking the widest extent and the running height. The
 * second allocates the sheet at that size and paints titles, black backings, both copies of each
 * image and their names.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <cctype>

namespace assetgen {

namespace {

constexpr int kMaxWidth = 1500;
constexpr int kMargin = 12;
constexpr int kGap = 10;
constexpr int kLabelScale = 2;
constexpr int kLabelH = 5 * kLabelScale;
const cRgb kSheet{40, 42, 50};
const cRgb kCanvas{0, 0, 0};
const cRgb kTitleInk{250, 200, 70};
const cRgb kNameInk{200, 200, 200};

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

struct cCell {
    const cNamedImage* image;
    int x, y;
};

// A 16-wide frame at scale 3 takes 48 + 4 + 16 = 68; a longer name widens the cell instead.
int CellWidth(const cNamedImage& n, int scale) {
    int art = n.image.Width() * scale + 4 + n.image.Width();
    return std::max(art, TextWidth(n.name, kLabelScale));
}

}  // namespace

cImage BuildContactSheet(const std::vector<cSheetRow>& rows, const cFont& font, int scale) {
    std::vector<cCell> cells;
    std::vector<std::pair<const std::string*, int>> titles;  // title and its y
    int y = kMargin, widest = 0;
    for (const cSheetRow& row : rows) {
        titles.push_back({&row.title, y});
        y += kLabelH + 6;
        int x = kMargin, lineH = 0;
        for (const cNamedImage& n : row.images) {
            int w = CellWidth(n, scale);
            // The first cell on a line never wraps, so a cell wider than kMaxWidth sits alone
            // instead of wrapping again and again.
            if (x > kMargin && x + w > kMaxWidth) {
                x = kMargin;
                y += lineH + kGap;
                lineH = 0;
            }
            cells.push_back({&n, x, y});
            widest = std::max(widest, x + w);
            // Line height is the tallest scaled frame, plus the 4-pixel gap and its label.
            lineH = std::max(lineH, n.image.Height() * scale + 4 + kLabelH);
            x += w + kGap;
        }
        y += lineH + kGap * 2;
    }
    // The 200-pixel minimum keeps the sheet usable when rows is empty.
    cImage sheet(std::max(widest + kMargin, 200), y + kMargin, kSheet);
    for (const auto& t : titles) DrawText(sheet, font, kMargin, t.second, Upper(*t.first), kTitleInk, kLabelScale);
    for (const cCell& c : cells) {
        const cImage& img = c.image->image;
        int w = img.Width(), h = img.Height();
        // Black goes under both copies so that key pixels show as black, not as the sheet grey.
        sheet.FillRect(c.x, c.y, w * scale, h * scale, kCanvas);
        sheet.Draw(img, c.x, c.y, scale);
        int ox = c.x + w * scale + 4;
        sheet.FillRect(ox, c.y, w, h, kCanvas);
        sheet.Draw(img, ox, c.y, 1);
        DrawText(sheet, font, c.x, c.y + h * scale + 4, Upper(c.image->name), kNameInk, kLabelScale);
    }
    return sheet;
}

}  // namespace assetgen
