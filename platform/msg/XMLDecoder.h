#pragma once
// Decodes messages from their XML or binary form.

#include "platform/msg/ClassDefinitions.h"
#include "platform/msg/FkMessageBase.h"
#include "platform/msg/XMLSerializer.h"

#include <string>
#include <vector>

class XMLDecoder {
public:
    XMLDecoder() = default;
    explicit XMLDecoder(const EncodingFlags& flags) : flags_(flags) {}

    // Nothing to prepare; answers 0.
    int initialize() { return 0; }
    int Initialize() { return initialize(); }

    // Decodes `text` into `msg`; fails (leaving `msg` as it was) unless the
    // root names the class of `msg`.
    int unSerialize(FkMessageBase& msg, const std::string& text, KzXMLContextInfo* context);
    // Makes the message that the root names, of a set whose RegisterSubsystem()
    // was called; null when the text does not decode. The caller deletes it.
    FkMessageBase* unSerialize(const std::string& text, KzXMLContextInfo* context);
    int UnserializeBinary(FkMessageBase& msg, const BinaryBuffer& buffer);

    // The name of `value` in the enumeration `enumeration` of the message
    // sets; 0, or 1 with `name` empty when the enumeration has no such value.
    static int GetEnumString(const char* enumeration, long long value, std::string& name);

    // The class definition of `message` (ClassDefinitions.h); null for a
    // pair the registry does not know.
    static const _ClassDef* GetClassDef(const FkMessageBase& message);
    static bool isListType(FieldDataType type);
    static bool isPrimitive(FieldDataType type);
    // The elements of a list of messages; null for an unset list and for
    // lists of numbers or texts.
    static std::vector<FkMessageBase>* ReadFromList(FkMessageBase& message, const FieldDef& field);

    const EncodingFlags& flags() const { return flags_; }

private:
    EncodingFlags flags_;
};
