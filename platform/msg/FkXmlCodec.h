#pragma once
// The XML and binary forms of a message (internal to the message library).
//
// XML: root element "Set_Class" (the decoder also takes "Set::Class"); scalar
// fields as double-quoted attributes, nested messages and list elements as
// child elements named by the field. A field the definitions do not name is
// written as f<pos>_<num> plus a suffix for its kind (none for integers,
// _s text, _p password, _b bytes, _m message, _lm list of messages, _li list
// of integers, _ls list of texts), and a nested message whose class the
// definitions do not give carries it in a "_class" attribute. A password has
// a second attribute <name>_enc with its encryption type; bytes are base64;
// a list that was set but is empty is the attribute <name>="".
//
// Binary: "FKB1", the length of the XML as a 32-bit big-endian number, then
// the XML without declaration.

#include "platform/msg/FkMessageBase.h"
#include "platform/msg/FkMessageRegistry.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Asked about each field that carries an annotation of its key: false
// leaves the field out of the text.
struct FkFieldListener {
    using Writes = bool (*)(const FkFieldDef& field);
    uint32_t annotationKey;
    Writes writes;
};

// A text is written with U+FFFD for each character XML 1.0 does not allow
// and each longest start of a UTF-8 character that does not go on as one.
struct FkXmlWriteOptions {
    bool omitDeclaration = false;
    bool maskPasswords = false;
    const std::vector<FkFieldListener>* listeners = nullptr;
    // Control characters but NUL written as character references (&#21;),
    // which XML 1.0 does not allow: the form of the command lines that client
    // machines' remote command services take, whose programs read such bytes.
    bool controlReferences = false;
};

int fkWriteXml(const FkMessageBase& msg, std::string& out, const FkXmlWriteOptions& options);

// Replaces `target` with the message of `text`; fails unless the root names
// the target's class. The target is changed only on success.
int fkReadXml(FkMessageBase& target, std::string_view text);

// Makes the message whose class the root names (a class of a registered set).
std::unique_ptr<FkMessageBase> fkReadXmlAnyClass(std::string_view text, int* result);

// The root element's name and the class it names (null when none).
int fkReadRootTag(std::string_view text, std::string& tag, const FkClassDef*& cls);

int fkWriteBinary(const FkMessageBase& msg, BinaryBuffer& out);
// The XML text inside a binary form, or FkError::BadBinary.
int fkBinaryPayload(const char* data, size_t size, std::string_view& xml);
