#pragma once
// The fields of a message (internal to the message library). The variant's
// index is the field's FkFieldKind.

#include "platform/msg/FkMessageBase.h"

#include <map>
#include <variant>

using FkFieldValue = std::variant<int64_t, std::string, FkProtectedText, std::string, FkMessageBase,
                                  std::vector<FkMessageBase>, std::vector<int64_t>, std::vector<std::string>>;

struct FkFieldSlot {
    int pos;
    FkFieldValue value;

    FkFieldKind kind() const { return static_cast<FkFieldKind>(value.index()); }
    bool operator==(const FkFieldSlot& other) const { return pos == other.pos && value == other.value; }
};

// Node-based, so the address of a nested message or list stays put while
// other fields come and go.
struct FkMessageData {
    std::map<int, FkFieldSlot> fields;  // by number
};
