// A side's units sorted into columns of the battlefield, so that a shot or a scan looks only at
// the units near it instead of the whole list: with both sides at full strength and the sky full
// of shrapnel, testing everything against everything grows with the square of the count.
//
// Each bucket of columns keeps a mask of the list slots whose units cover one of its columns. A
// query ORs the buckets its area meets and walks the set bits up (list order) or down (its
// reverse), handing each unit whose pixels meet the area to the same test as before, so the first
// or last match is the one the plain walk finds. A side of more than 64 units (only the
// benchmark's stress) has no masks: the plain list is walked, with the same test of the area.
//
// It is built only for a window (cWindow) over a stretch of the battle's update in which the
// side's units stand still, and cleared as the window closes; units added in the window are
// always handed over, where they stand in the list, and a list that has shrunk hands over every
// unit. The battle's update holds a cWindowsOnly over all of it: there, a scan of the side outside
// a window is a mistake. Outside the battle's update (a test that drives objects by hand) no
// index is built and every unit is handed over. The sanitizer builds check both rules
// (frame/check.h): no scan outside a window in the battle's update, and no unit indexed moved
// before its window closed.
#ifndef ROTORFRONT_BATTLE_FORCES_UNIT_INDEX_H
#define ROTORFRONT_BATTLE_FORCES_UNIT_INDEX_H

#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "battle/forces/unit.h"
#include "frame/check.h"
#include "frame/numeric.h"
#include "frame/set_bits.h"

class cUnitIndex {
public:
    // First and last pixel column and row, inclusive.
    struct Area {
        int first, last, top, bottom;
        // The part within the columns.
        Area Within(const cPixelSpan& columns) const {
            return {Max(first, columns.first), Min(last, columns.last), top, bottom};
        }
    };

    explicit cUnitIndex(const std::vector<cUnit*>& units);

    // A stretch in which the side's units stand still: the index is built as it opens and
    // cleared as it closes.
    class cWindow {
    public:
        explicit cWindow(cUnitIndex& index_) : index(index_) { index.Build(); }
        ~cWindow() { index.Clear(); }

    private:
        cWindow(const cWindow&) = delete;
        cWindow& operator=(const cWindow&) = delete;
        cUnitIndex& index;
    };
    // Held over the battle's update, in which the side is scanned inside its windows only.
    class cWindowsOnly {
    public:
        explicit cWindowsOnly(cUnitIndex& index_) : index(index_) { index.windowsOnly = true; }
        ~cWindowsOnly() { index.windowsOnly = false; }

    private:
        cWindowsOnly(const cWindowsOnly&) = delete;
        cWindowsOnly& operator=(const cWindowsOnly&) = delete;
        cUnitIndex& index;
    };

    bool IsBuilt() const { return built; }

    // The pixels an object covers, as the collision test takes them.
    static Area AreaOf(const cRenderable& object) {
        const cPixelSpan &columns = object.Columns(), &rows = object.Rows();
        return {columns.first, columns.last, rows.first, rows.last};
    }
    // The columns, every row.
    static Area Across(const cPixelSpan& columns) { return {columns.first, columns.last, INT_MIN, INT_MAX}; }

    // Calls visit(unit) for every unit that may meet the area, in list order or from the end of
    // the list back, until visit returns false.
    template <class Visit>
    void ForEach(const Area& area, Visit visit) const { Walk(area, false, false, visit); }
    template <class Visit>
    void ForEachBackward(const Area& area, Visit visit) const { Walk(area, true, false, visit); }

    // As ForEach, but to the end and in no order promised: for visits whose effects do not depend
    // on one another, such as killing every unit that passes tests that do not read health. The
    // soldiers' form hands over only the soldiers (IsSoldier).
    template <class Visit>
    void ForEachInAnyOrder(const Area& area, Visit visit) const { Walk(area, false, false, Always(visit)); }
    template <class Visit>
    void ForEachSoldierInAnyOrder(const Area& area, Visit visit) const { Walk(area, false, true, Always(visit)); }

private:
    static const size_t kMaxIndexed = 64;  // the slots a mask holds
    static const int kShift = 5;           // log2 of a bucket's columns
    static const int kMaxBuckets = 256;    // the widest generated field; the last takes the rest

    // A visit that goes on to the end.
    template <class Visit>
    struct cAlways {
        Visit& visit;
        bool operator()(cUnit* u) const {
            visit(u);
            return true;
        }
    };
    template <class Visit>
    static cAlways<Visit> Always(Visit& visit) { return {visit}; }

    static bool Meets(const Area& a, const Area& b) {
        return a.first <= b.last && a.last >= b.first && a.top <= b.bottom && a.bottom >= b.top;
    }
    // Unsigned, so that no column (an area may reach INT_MAX) overflows the difference.
    int BucketOf(int column) const {
        if (column <= origin) return 0;
        unsigned b = (static_cast<unsigned>(column) - static_cast<unsigned>(origin)) >> kShift;
        return b < static_cast<unsigned>(used) ? static_cast<int>(b) : used - 1;
    }
    // The slots of the units that cover a column the area meets.
    uint64_t Candidates(const Area& area) const {
        uint64_t slots = 0;
        for (int b = BucketOf(area.first), last = BucketOf(area.last); b <= last; ++b) slots |= buckets[b];
        return slots;
    }
    template <class Visit>
    void Walk(const Area& area, bool backward, bool soldiersOnly, Visit visit) const;
    // The indexed units that meet the area, in list order or its reverse, until visit answers
    // false; false then.
    template <class Visit>
    bool VisitIndexed(const Area& area, bool backward, bool soldiersOnly, Visit& visit) const;
    void Build();
    void Clear();
    // Every unit indexed still covers the pixels it covered at the build (or the list shrank).
    bool StoodStill() const;
    void CheckInWindow() const {
        ROTORFRONT_CHECK(built || !windowsOnly, "a side scanned in the battle's update outside its index's window");
    }

    const std::vector<cUnit*>& units;
    bool built = false;
    bool windowsOnly = false;  // within the battle's update
    size_t indexed = 0;        // the list's length at the build
    std::vector<Area> areas;   // each indexed unit's pixels, by slot
    // Bit s of bucket b: slot s covers one of the bucket's columns. Bucket 0 starts at the first
    // column of any unit; the last in use holds every column from its start on.
    std::vector<uint64_t> buckets;
    int origin = 0;
    int used = 1;
    uint64_t soldierSlots = 0;
};

template <class Visit>
void cUnitIndex::Walk(const Area& area, bool backward, bool soldiersOnly, Visit visit) const {
    CheckInWindow();
    size_t count = units.size();
    auto plain = [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            cUnit* u = units[backward ? to - 1 - (i - from) : i];
            if ((!soldiersOnly || IsSoldier(*u)) && !visit(u)) return false;
        }
        return true;
    };
    if (!built || count < indexed) {
        plain(0, count);
        return;
    }
    // Added after the build: last in the list, so first when walking back.
    if (backward && !plain(indexed, count)) return;
    if (!VisitIndexed(area, backward, soldiersOnly, visit)) return;
    if (!backward) plain(indexed, count);
}

template <class Visit>
bool cUnitIndex::VisitIndexed(const Area& area, bool backward, bool soldiersOnly, Visit& visit) const {
    if (indexed > kMaxIndexed) {
        for (size_t i = 0; i < indexed; ++i) {
            size_t slot = backward ? indexed - 1 - i : i;
            cUnit* u = units[slot];
            if (Meets(areas[slot], area) && (!soldiersOnly || IsSoldier(*u)) && !visit(u)) return false;
        }
        return true;
    }
    uint64_t slots = Candidates(area);
    if (soldiersOnly) slots &= soldierSlots;
    // The low word holds the first 32 slots.
    uint32_t words[2] = {static_cast<uint32_t>(slots), static_cast<uint32_t>(slots >> 32)};
    for (int k = 0; k < 2; ++k) {
        int w = backward ? 1 - k : k;
        for (uint32_t bits = words[w]; bits != 0;) {
            int bit = backward ? HighestSetBit(bits) : LowestSetBit(bits);
            bits ^= 1u << bit;
            size_t slot = static_cast<size_t>(32 * w + bit);
            if (Meets(areas[slot], area) && !visit(units[slot])) return false;
        }
    }
    return true;
}

#endif
