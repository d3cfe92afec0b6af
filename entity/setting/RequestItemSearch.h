#pragma once
// The tagged items of a request that a helper of another handler reads on
// its own: walked with the handlers' limits into a copy buffer of 4,104 bytes.

#include "framework/MessageWalker.h"
#include "platform/net/MessageInfo.h"

#include <vector>

class RequestItemSearch {
public:
    static constexpr unsigned long kCopyBufferSize = 4104;

    explicit RequestItemSearch(MessageInfo* info) : m_copy(kCopyBufferSize) {
        m_walker.setBuffer(info->items(), MessageInfo::kWalkedItemsSize, m_copy.data(), m_copy.size(),
                           info->itemCount(), false);
    }
    char* first(unsigned int* id, unsigned int* length) { return m_walker.getFirst(id, length); }
    char* next(unsigned int* id, unsigned int* length) { return m_walker.getNext(id, length); }
    // The first item of `itemId`, or null.
    char* find(unsigned int itemId, unsigned int& length) {
        return m_walker.findItemInBuffer(itemId, m_copy.data(), length) ? m_copy.data() : nullptr;
    }

private:
    std::vector<char> m_copy;
    MessageWalker m_walker;
};
