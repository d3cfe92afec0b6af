#pragma once
// Class definitions for generic walks over messages: per class its fields in
// position order, each with its name, field key, a numeric identifier and a
// data type. Built once from the registry; safe to read from any thread.

#include "platform/msg/FkMessageRegistry.h"

#include <cstdint>
#include <string>
#include <vector>

class FkMessageBase;

// The data type of a field, by the codec's kind.
enum class FieldDataType : int {
    Integer = 3,
    Text = 9,
    Bytes = 12,
    Message = 16,
    MessageList = 18,
    ScalarList = 19,  // numbers or texts: nothing in them to walk
    Password = 31,
};

class FieldDef {
public:
    FieldDef(const FkFieldDef& field, uint32_t classKey) : m_field(&field), m_classKey(classKey) {}

    const char* getName() const { return m_field->xmlName; }
    int getPosition() const { return m_field->pos; }
    uint32_t getFieldKey() const { return m_field->key; }
    // The class key in the high 32 bits, the field number in the low ones.
    unsigned long getFieldId() const { return (static_cast<unsigned long>(m_classKey) << 32) | m_field->num; }
    FieldDataType getDataType() const;
    // The nested message this field holds in `message`; null when unset or
    // not a message field.
    FkMessageBase* getFieldAddrResolved(FkMessageBase& message) const;
    const FkFieldDef& definition() const { return *m_field; }

private:
    const FkFieldDef* m_field;
    uint32_t m_classKey;
};

// Replaces `object` by a message of the class of `classKey` decoded from
// `text`; 0, or FkError::UnknownClass or the decoder's code with `error` set
// (`object` as it was).
int ConstructObject(uint32_t classKey, const std::string& text, FkMessageBase& object, std::string& error);

class _ClassDef {
public:
    explicit _ClassDef(const FkClassDef& cls);
    uint32_t getClassKey() const { return m_class->key; }
    uint16_t getFieldCount() const { return static_cast<uint16_t>(m_fields.size()); }
    const FieldDef& getField(int position) const { return m_fields[position]; }

private:
    const FkClassDef* m_class;
    std::vector<FieldDef> m_fields;
};
