#pragma once
// Copying one field between messages, whatever its kind: also a field the
// definitions do not name, which a decoded message carries as it came.

#include "platform/msg/FkField.h"
#include "platform/msg/FkMessageBase.h"

// `to` holds at `field` what `from` holds there (a deep copy), or nothing
// when `from` holds nothing there.
void copyField(const FkMessageBase& from, FkMessageBase& to, const FkField& field);
