#include "platform/msg/FkFieldCopy.h"

#include "platform/msg/FkFieldRemoval.h"
#include "platform/msg/FkMessageData.h"

namespace {

const FkFieldSlot* slotOf(const FkMessageBase& message, int num) {
    return message.data() ? message.data()->find(num) : nullptr;
}

}  // namespace

void copyField(const FkMessageBase& from, FkMessageBase& to, const FkField& field) {
    const FkFieldSlot* slot = slotOf(from, field.num);
    if (!slot) {
        if (!slotOf(to, field.num)) return;
        FkMessageBase stripped(to.getSetNumber(), to.getClassNumber());
        stripped.setFields(fieldsWithout(to, field.num));
        to.swapFields(stripped);
        return;
    }
    if (slot->kind() == FkFieldKind::Text)
        to.mutableData().setText(field.num, field.pos, std::get<1>(slot->value).view());
    else
        to.mutableData().put(field.num, field.pos, FkFieldValue(slot->value));
}
