// A draw layer's list: its objects in the order they joined, each held by an entry. An object's
// first entry lives inside the object itself, so joining and leaving a layer never calls the C
// library (a busy frame makes and ends hundreds of splats); only an object put on a layer while
// it already stands on one is given an entry of its own.
#ifndef ROTORFRONT_FRAME_LAYER_LIST_H
#define ROTORFRONT_FRAME_LAYER_LIST_H

#include <cstddef>
#include <iterator>

class cRenderable;

struct cLayerEntry {
    cLayerEntry* prev;
    cLayerEntry* next;
    cRenderable* object;
};

class cLayerList {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = cRenderable*;
        using difference_type = std::ptrdiff_t;
        using pointer = cRenderable* const*;
        using reference = cRenderable* const&;

        explicit const_iterator(const cLayerEntry* e) : entry(e) {}
        reference operator*() const { return entry->object; }
        const_iterator& operator++() {
            entry = entry->next;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            entry = entry->next;
            return before;
        }
        bool operator==(const const_iterator& o) const { return entry == o.entry; }
        bool operator!=(const const_iterator& o) const { return entry != o.entry; }

    private:
        const cLayerEntry* entry;
    };

    cLayerList() : head{&head, &head, nullptr}, count(0) {}

    const_iterator begin() const { return const_iterator(head.next); }
    const_iterator end() const { return const_iterator(&head); }
    size_t size() const { return count; }
    bool empty() const { return count == 0; }

    // The entries themselves, for the walks that unlink as they go: First() up to End().
    cLayerEntry* First() { return head.next; }
    const cLayerEntry* End() const { return &head; }

    void PushBack(cLayerEntry* e) {
        e->prev = head.prev;
        e->next = &head;
        head.prev->next = e;
        head.prev = e;
        ++count;
    }
    void Unlink(cLayerEntry* e) {
        e->prev->next = e->next;
        e->next->prev = e->prev;
        --count;
    }
    // Forgets every entry without touching them.
    void Reset() {
        head.prev = head.next = &head;
        count = 0;
    }

private:
    cLayerList(const cLayerList&) = delete;
    cLayerList& operator=(const cLayerList&) = delete;

    cLayerEntry head;  // before the first entry and after the last
    size_t count;
};

#endif
