// A side's units sorted into columns of the battlefield, so that a shot or a scan looks only at
// the units near it instead of the whole list: with both sides at full strength and the sky full
// of shrapnel, testing everything against everything grows with the square of the count.
//
// It only turns away units that certainly cannot match: every unit whose pixels may meet the
// asked area is still handed over, in list order (or its reverse), to the same test as before,
// so the first or last match is the one the plain walk finds; only visits whose effects do not
// depend on one another may take the cheaper walk in no set order.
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
#include <vector>

#include "battle/forces/unit.h"
#include "frame/check.h"
#include "frame/numeric.h"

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
    void ForEach(const Area& area, Visit visit) const { Walk(area, false, visit); }
    template <class Visit>
    void ForEachBackward(const Area& area, Visit visit) const { Walk(area, true, visit); }

    // As ForEach, but in no set order and to the end: for visits whose effects do not depend on
    // one another, such as killing every unit that passes tests that do not read health.
    template <class Visit>
    void ForEachInAnyOrder(const Area& area, Visit visit) const;
    // As ForEachInAnyOrder, but only the soldiers (IsSoldier): where a side crowds, they have
    // narrower buckets of their own, and the vehicles are never looked at.
    template <class Visit>
    void ForEachSoldierInAnyOrder(const Area& area, Visit visit) const;

private:
    struct Entry {
        Area area;  // the unit's pixels, which every query's area is proved against
        int slot;   // position in the list
    };
    // Entries sorted into buckets of columns by their first column, each bucket in list order.
    struct Shelf {
        explicit Shelf(int shift_) : shift(shift_) {}
        void Reserve(size_t count, size_t buckets);
        void Fill(const std::vector<Entry>& list);
        int BucketOf(int column) const {
            int last = static_cast<int>(starts.size()) - 2;
            if (column <= origin) return 0;
            int b = (column - origin) >> shift;
            return b < last ? b : last;
        }
        template <class Visit>
        void ForEachMeeting(const std::vector<cUnit*>& units, const Area& area, Visit& visit) const;

        int shift;       // log2 of a bucket's columns
        int origin = 0;  // the first column of bucket 0
        int widest = 0;  // the widest entry's last - first
        std::vector<Entry> entries;  // by bucket, each bucket in list order
        std::vector<int> starts;     // entries[starts[b]..starts[b + 1]) are bucket b
        std::vector<Area> spans;     // what bucket b's entries cover together, to pass it over at once
    };
    static const int kMaxCursors = 16;  // a wider query walks the whole list instead

    static bool Meets(const Area& a, const Area& b) {
        return a.first <= b.last && a.last >= b.first && a.top <= b.bottom && a.bottom >= b.top;
    }
    template <class Visit>
    void Walk(const Area& area, bool backward, Visit& visit) const;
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
    size_t indexed = 0;  // the list's length at the build
    // Every unit in wide buckets, whose merge in list order wants few of them; and, where the
    // side crowds, the soldiers apart in narrow ones for the vehicles that run them over: a
    // shelf's widest entry widens every query on it, and a soldier is a fraction of a vehicle's
    // width. A side spread thin is not worth the second shelf's build.
    Shelf all{5};
    Shelf soldiers{3};
    bool crowded = false;  // the soldiers' shelf is filled
    std::vector<Entry> byList;       // the entries in list order
    std::vector<Entry> soldierList;  // the soldiers' among them
};

template <class Visit>
void cUnitIndex::Walk(const Area& area, bool backward, Visit& visit) const {
    CheckInWindow();
    size_t count = units.size();
    if (!built || count < indexed) {
        for (size_t i = 0; i < count; ++i) {
            if (!visit(units[backward ? count - 1 - i : i])) return;
        }
        return;
    }
    // Added after the build: last in the list, so first when walking back.
    if (backward) {
        for (size_t i = count; i > indexed; --i) {
            if (!visit(units[i - 1])) return;
        }
    }
    const std::vector<Entry>& entries = all.entries;
    const std::vector<int>& starts = all.starts;
    int b0 = all.BucketOf(area.first - all.widest), b1 = all.BucketOf(area.last);
    if (indexed > 0 && b1 - b0 + 1 > kMaxCursors) {
        for (size_t i = 0; i < indexed; ++i) {
            const Entry& e = byList[backward ? indexed - 1 - i : i];
            if (Meets(e.area, area) && !visit(units[static_cast<size_t>(e.slot)])) return;
        }
    } else if (indexed > 0) {
        // A merge of the buckets' runs, each in list order, so that the whole is too.
        int at[kMaxCursors], end[kMaxCursors];
        int n = 0;
        for (int b = b0; b <= b1; ++b) {
            if (starts[b] == starts[b + 1] || !Meets(all.spans[b], area)) continue;
            at[n] = backward ? starts[b + 1] - 1 : starts[b];
            end[n] = backward ? starts[b] - 1 : starts[b + 1];
            ++n;
        }
        int step = backward ? -1 : 1;
        while (n > 0) {
            int best = 0;
            for (int i = 1; i < n; ++i) {
                int s = entries[at[i]].slot, bestSlot = entries[at[best]].slot;
                if (backward ? s > bestSlot : s < bestSlot) best = i;
            }
            const Entry& e = entries[at[best]];
            at[best] += step;
            if (at[best] == end[best]) {
                --n;
                at[best] = at[n];
                end[best] = end[n];
            }
            if (Meets(e.area, area) && !visit(units[static_cast<size_t>(e.slot)])) return;
        }
    }
    if (!backward) {
        for (size_t i = indexed; i < count; ++i) {
            if (!visit(units[i])) return;
        }
    }
}

template <class Visit>
void cUnitIndex::Shelf::ForEachMeeting(const std::vector<cUnit*>& units, const Area& area, Visit& visit) const {
    if (entries.empty()) return;
    for (int b = BucketOf(area.first - widest), b1 = BucketOf(area.last); b <= b1; ++b) {
        if (!Meets(spans[b], area)) continue;
        for (int i = starts[b]; i < starts[b + 1]; ++i) {
            if (Meets(entries[i].area, area)) visit(units[static_cast<size_t>(entries[i].slot)]);
        }
    }
}

template <class Visit>
void cUnitIndex::ForEachInAnyOrder(const Area& area, Visit visit) const {
    CheckInWindow();
    if (!built || units.size() < indexed) {
        for (cUnit* u : units) visit(u);
        return;
    }
    all.ForEachMeeting(units, area, visit);
    for (size_t i = indexed; i < units.size(); ++i) visit(units[i]);
}

template <class Visit>
void cUnitIndex::ForEachSoldierInAnyOrder(const Area& area, Visit visit) const {
    CheckInWindow();
    auto soldier = [&visit](cUnit* u) {
        if (IsSoldier(*u)) visit(u);
    };
    if (!built || units.size() < indexed) {
        for (cUnit* u : units) soldier(u);
        return;
    }
    if (crowded)
        soldiers.ForEachMeeting(units, area, visit);
    else
        all.ForEachMeeting(units, area, soldier);
    for (size_t i = indexed; i < units.size(); ++i) soldier(units[i]);
}

#endif
