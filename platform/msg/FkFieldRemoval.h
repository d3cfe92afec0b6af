#pragma once
// Removing a field of a message: the message's other fields are kept, in the
// order they were set. A message's own fields are never removed in place
// (FkMessageData keeps them put), so the message takes a copy without it.

#include "platform/msg/FkField.h"
#include "platform/msg/FkMessageBase.h"

class FkMessageData;

// The fields of `message` but the one numbered `num`, for a message of the
// same class.
FkMessageData* fieldsWithout(const FkMessageBase& message, int num);

// Removes `field` from `message`; nothing when it is not set.
template <class T>
void removeField(T& message, const FkField& field) {
    if (!message.isSet(field)) return;
    T stripped;
    stripped.setFields(fieldsWithout(message, field.num));
    message.swapFields(stripped);
}
