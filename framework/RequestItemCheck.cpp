#include "framework/RequestItemCheck.h"

#include "catalogue/EntityTexts.h"
#include "framework/MessageWalker.h"
#include "platform/msg/Utf8Check.h"

#include <cstring>
#include <string_view>

namespace {

// The item's text from `offset` to its first NUL or its end.
std::string_view textOf(const char* data, unsigned int length, unsigned int offset) {
    if (length <= offset) return {};
    return {data + offset, strnlen(data + offset, length - offset)};
}

}  // namespace

std::string refusedRequestItem(const MessageInfo* info, unsigned long copyCapacity) {
    // Read in place: the walker copies nothing without a copy buffer.
    MessageWalker walker;
    walker.setBuffer(const_cast<char*>(info->items()), MessageInfo::kWalkedItemsSize, nullptr, copyCapacity,
                     info->itemCount(), false);
    unsigned int id = 0, length = 0;
    for (const char* data = walker.getFirst(&id, &length); data; data = walker.getNext(&id, &length)) {
        const int offset = entityTextOffset(id);
        if (offset >= 0 && !isWellFormedUtf8(textOf(data, length, static_cast<unsigned int>(offset))))
            return "Item [" + std::to_string(id) + "] is refused: the name or description it carries is not UTF-8";
    }
    if (!walker.refusedItem()) return "";
    const std::string item = "Item [" + std::to_string(id) + "] of [" + std::to_string(length) + "] bytes is refused: ";
    if (length > copyCapacity)
        return item + "it does not fit the request's item buffer of [" + std::to_string(copyCapacity) + "] bytes";
    return item + "it runs past the end of the request";
}
