#include "platform/msg/FkFieldRemoval.h"

#include "platform/msg/FkMessageData.h"

#include <algorithm>

FkMessageData* fieldsWithout(const FkMessageBase& message, int num) {
    const FkMessageData& fields = *message.data();
    FkMessageData* kept = FkMessageData::create(FkMessageData::threadPool(), std::max<size_t>(fields.size(), 1), 0);
    try {
        fields.forEach([kept, num](const FkFieldSlot& slot) {
            if (slot.num == num) return;
            if (slot.kind() == FkFieldKind::Text)
                kept->setText(slot.num, slot.pos, std::get<1>(slot.value).view());
            else
                kept->put(slot.num, slot.pos, FkFieldValue(slot.value));
        });
    } catch (...) {
        FkMessageData::destroy(kept);
        throw;
    }
    return kept;
}
