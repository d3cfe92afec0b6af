#include "platform/msg/FkMessageData.h"

#include <algorithm>

FkMessageData* FkMessageData::create(size_t capacity) {
    void* memory = ::operator new(sizeof(FkMessageData) + capacity * sizeof(FkFieldSlot));
    return new (memory) FkMessageData(capacity);
}

FkMessageData* FkMessageData::copyOf(const FkMessageData& other) {
    FkMessageData* copy = create(std::max<size_t>(other.size(), 1));
    try {
        other.forEach([copy](const FkFieldSlot& slot) { copy->append(slot); });
    } catch (...) {
        delete copy;
        throw;
    }
    return copy;
}

FkMessageData::~FkMessageData() {
    for (Chunk* c = &m_first; c;) {
        for (uint32_t i = 0; i < c->count; ++i) c->slots()[i].~FkFieldSlot();
        Chunk* next = c->next;
        if (c != &m_first) ::operator delete(c);
        c = next;
    }
}

const FkFieldSlot* FkMessageData::find(int num) const {
    for (const Chunk* c = &m_first; c; c = c->next) {
        const FkFieldSlot* slots = c->slots();
        for (uint32_t i = 0; i < c->count; ++i)
            if (slots[i].num == num) return &slots[i];
    }
    return nullptr;
}

FkFieldSlot& FkMessageData::put(int num, int pos, FkFieldValue&& value) {
    if (FkFieldSlot* slot = find(num)) {
        slot->pos = pos;
        slot->value = std::move(value);
        return *slot;
    }
    return append(num, pos, std::move(value));
}

void* FkMessageData::room() {
    if (m_last->count == m_last->capacity) {
        const size_t capacity = std::max<size_t>(m_size, 4);
        void* memory = ::operator new(sizeof(Chunk) + capacity * sizeof(FkFieldSlot));
        Chunk* chunk = new (memory) Chunk{nullptr, static_cast<uint32_t>(capacity), 0};
        m_last->next = chunk;
        m_last = chunk;
    }
    return m_last->slots() + m_last->count;
}

bool FkMessageData::operator==(const FkMessageData& other) const {
    if (m_size != other.m_size) return false;
    bool equal = true;
    forEach([&](const FkFieldSlot& slot) {
        if (!equal) return;
        const FkFieldSlot* match = other.find(slot.num);
        equal = match && match->pos == slot.pos && match->value == slot.value;
    });
    return equal;
}
