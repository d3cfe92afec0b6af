#pragma once
// Reading the body of a reply envelope: as a text, or as tagged items.

#include "framework/MessageWalker.h"
#include "platform/net/MessageInfo.h"

#include <cstring>
#include <string>
#include <vector>

// The body from its first byte up to a NUL or its end.
inline std::string replyBodyText(const MessageInfo* info, size_t from = 0) {
    const size_t length = info->bodyLength < MessageInfo::kBodySize ? info->bodyLength : MessageInfo::kBodySize;
    if (from >= length) return {};
    const char* text = reinterpret_cast<const char*>(info->body) + from;
    return std::string(text, strnlen(text, length - from));
}

// Calls visit(id, data, length) for each item, copied into a buffer of
// `copyCapacity` bytes; stops at the first item that does not fit.
template <class Visit>
void forEachReplyItem(MessageInfo* info, size_t copyCapacity, Visit visit) {
    const size_t length = info->bodyLength < MessageInfo::kBodySize ? info->bodyLength : MessageInfo::kBodySize;
    if (length <= MessageInfo::kItemsOffset) return;
    std::vector<char> copy(copyCapacity);
    MessageWalker walker;
    walker.setBuffer(info->items(), length - MessageInfo::kItemsOffset, copy.data(), copy.size(), info->itemCount(),
                     false);
    unsigned int id = 0, itemLength = 0;
    for (char* data = walker.getFirst(&id, &itemLength); data; data = walker.getNext(&id, &itemLength))
        visit(id, data, itemLength);
}
