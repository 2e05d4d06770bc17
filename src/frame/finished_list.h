// What the owning lists of the battle do after each frame's walk: the objects whose update
// answered 1 were collected in list order, and they leave the list and are deleted only once the
// walk is over, so the walk never meets a freed entry. The map objects, effects and units leave in
// one pass; the projectile list, whose shots are told and deleted one by one, keeps only the
// append.
#ifndef ROTORFRONT_FRAME_FINISHED_LIST_H
#define ROTORFRONT_FRAME_FINISHED_LIST_H

#include <cstddef>
#include <vector>

// Appends a new object to an owning list, and lets the list's finished list grow with it: the
// walk that fills the finished list then never grows it, whatever share of the list finishes in
// one frame.
template <typename T>
void AppendKeepingRoom(std::vector<T*>& list, std::vector<T*>& finished, T* object) {
    list.push_back(object);
    if (finished.capacity() < list.capacity()) finished.reserve(list.capacity());
}

// Takes the finished objects out of the list in one pass (they stand in it in the order they were
// collected), then deletes them in that order and empties `finished`, keeping its room.
template <typename T>
void DeleteFinished(std::vector<T*>& list, std::vector<T*>& finished) {
    if (finished.empty()) return;
    size_t next = 0, kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (next < finished.size() && list[i] == finished[next])
            ++next;
        else
            list[kept++] = list[i];
    }
    list.resize(kept);
    for (T* object : finished) delete object;
    finished.clear();
}

#endif
