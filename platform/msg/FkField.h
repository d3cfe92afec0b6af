#pragma once
// Field kinds of a message and the descriptor of one defined field. The
// generated set headers hold one descriptor per named field, for example
// KZGui::GenericRespFields::errorCode.

#include <cstdint>
#include <string>

enum class FkFieldKind : int {
    Int64 = 0,
    Text = 1,
    Password = 2,
    Bytes = 3,
    Message = 4,
    MessageList = 5,
    Int64List = 6,
    TextList = 7,
};

// Where a field sits in its class: position, number, the class key of its
// class and its own field key; for nested messages and lists of messages also
// the pair of the element class.
struct FkField {
    int pos;
    int num;
    uint32_t classKey;
    uint32_t fieldKey;
    FkFieldKind kind;
    int childSet = -1;
    int childClass = -1;
};

// A password value and its encryption type (1 plain, 5 the stored form).
struct FkProtectedText {
    std::string value;
    int encryptionType = 1;

    bool operator==(const FkProtectedText& other) const {
        return value == other.value && encryptionType == other.encryptionType;
    }
    bool operator!=(const FkProtectedText& other) const { return !(*this == other); }
};
