#include "platform/msg/FkXmlCodec.h"

#include "platform/log/EvDebug.h"
#include "platform/msg/BinaryBuffer.h"
#include "platform/msg/FkMessageData.h"
#include "platform/msg/FkMessageRegistry.h"
#include "platform/msg/FkMessageTestHooks.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace {

const char kTag[] = "FkMessage";
const char kDeclaration[] = "<?xml version='1.0' encoding='UTF-8'?>";
const char kPasswordMask[] = "********";
const char kClassAttribute[] = "_class";
const char kEncSuffix[] = "_enc";
const char kBinaryMagic[] = "FKB1";
constexpr size_t kBinaryHeaderSize = 8;
constexpr int kMaxDepth = 64;

// Name suffixes of fields the definitions do not name, by kind.
const char* const kKindSuffix[] = {"", "_s", "_p", "_b", "_m", "_lm", "_li", "_ls"};

bool isList(FkFieldKind kind) {
    return kind == FkFieldKind::MessageList || kind == FkFieldKind::Int64List || kind == FkFieldKind::TextList;
}

bool isAttribute(const FkFieldSlot& slot) {
    switch (slot.kind()) {
    case FkFieldKind::Message: return false;
    case FkFieldKind::MessageList: return std::get<5>(slot.value).empty();
    case FkFieldKind::Int64List: return std::get<6>(slot.value).empty();
    case FkFieldKind::TextList: return std::get<7>(slot.value).empty();
    default: return true;
    }
}

// ---- writing ---------------------------------------------------------------

const char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

void appendBase64(std::string& out, const std::string& bytes) {
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const uint32_t v = (uint8_t(bytes[i]) << 16) | (uint8_t(bytes[i + 1]) << 8) | uint8_t(bytes[i + 2]);
        out += {kBase64[v >> 18], kBase64[(v >> 12) & 63], kBase64[(v >> 6) & 63], kBase64[v & 63]};
    }
    if (i + 1 == bytes.size()) {
        const uint32_t v = uint8_t(bytes[i]) << 16;
        out += {kBase64[v >> 18], kBase64[(v >> 12) & 63], '=', '='};
    } else if (i + 2 == bytes.size()) {
        const uint32_t v = (uint8_t(bytes[i]) << 16) | (uint8_t(bytes[i + 1]) << 8);
        out += {kBase64[v >> 18], kBase64[(v >> 12) & 63], kBase64[(v >> 6) & 63], '='};
    }
}

class XmlWriter {
public:
    XmlWriter(std::string& out, bool maskPasswords) : out_(out), mask_(maskPasswords) {}

    // 0, or the FkError code of the first fault.
    int element(const char* name, const FkMessageBase& msg, const char* classAttribute) {
        const FkClassDef* def = FkMessageRegistry::byPair(msg.getSetNumber(), msg.getClassNumber());
        if (!def) {
            EvDebug::Error(kTag, "cannot encode a message of unknown class %d/%d", msg.getSetNumber(),
                           msg.getClassNumber());
            return FkError::UnknownClass;
        }
        out_ += '<';
        out_ += name;
        if (classAttribute) attribute(kClassAttribute, "", classAttribute);
        // The fields in position order; most messages have few, sorted on the stack.
        using Entry = const std::pair<const int, FkFieldSlot>*;
        Entry onStack[32];
        std::vector<Entry> onHeap;
        const size_t count = msg.data() ? msg.data()->fields.size() : 0;
        Entry* first = onStack;
        if (count > std::size(onStack)) {
            onHeap.resize(count);
            first = onHeap.data();
        }
        Entry* last = first;
        if (count) {
            for (const auto& entry : msg.data()->fields) *last++ = &entry;
        }
        // Stable, and without the buffer that std::stable_sort takes: they are mostly in order already.
        for (Entry* it = first; it != last; ++it)
            for (Entry* at = it; at != first && (*(at - 1))->second.pos > (*at)->second.pos; --at)
                std::swap(*at, *(at - 1));
        for (Entry* it = first; it != last; ++it) {
            Entry entry = *it;
            if (isAttribute(entry->second)) {
                if (int rc = scalar(def, entry->first, entry->second)) return rc;
            }
        }
        bool open = false;
        for (Entry* it = first; it != last; ++it) {
            Entry entry = *it;
            if (isAttribute(entry->second)) continue;
            if (!open) out_ += '>';
            open = true;
            if (int rc = children(def, entry->first, entry->second)) return rc;
        }
        if (open) {
            out_ += "</";
            out_ += name;
            out_ += '>';
        } else {
            out_ += " />";
        }
        return 0;
    }

private:
    // The field's name: its definition's when that matches position and kind, else
    // f<pos>_<num> and the kind's suffix.
    struct Name {
        const FkFieldDef* def;
        char generic[40];
        const char* text() const { return def ? def->xmlName : generic; }
    };

    static Name fieldName(const FkClassDef* cls, int num, const FkFieldSlot& slot) {
        Name name{FkMessageRegistry::field(cls, num), {}};
        if (name.def && (name.def->kind != slot.kind() || name.def->pos != slot.pos)) name.def = nullptr;
        if (!name.def) {
            char* p = name.generic;
            *p++ = 'f';
            p = std::to_chars(p, p + 12, slot.pos).ptr;
            *p++ = '_';
            p = std::to_chars(p, p + 12, num).ptr;
            std::strcpy(p, kKindSuffix[static_cast<int>(slot.kind())]);
        }
        return name;
    }

    int scalar(const FkClassDef* def, int num, const FkFieldSlot& slot) {
        const Name field = fieldName(def, num, slot);
        const char* name = field.text();
        switch (slot.kind()) {
        case FkFieldKind::Int64: {
            char digits[24];
            auto end = std::to_chars(digits, digits + sizeof digits, std::get<0>(slot.value)).ptr;
            return attribute(name, "", std::string_view(digits, end - digits));
        }
        case FkFieldKind::Text: return attribute(name, "", std::get<1>(slot.value));
        case FkFieldKind::Password: {
            const FkProtectedText& p = std::get<2>(slot.value);
            if (int rc = attribute(name, "", mask_ ? std::string_view(kPasswordMask) : p.value)) return rc;
            return attribute(name, kEncSuffix, std::to_string(p.encryptionType));
        }
        case FkFieldKind::Bytes: {
            std::string encoded;
            appendBase64(encoded, std::get<3>(slot.value));
            return attribute(name, "", encoded);
        }
        default:  // a list that was set but is empty
            return attribute(name, "", "");
        }
    }

    int children(const FkClassDef* def, int num, const FkFieldSlot& slot) {
        const Name field = fieldName(def, num, slot);
        const char* name = field.text();
        const FkFieldDef* fdef = field.def;
        switch (slot.kind()) {
        case FkFieldKind::Message: return nested(name, fdef, std::get<4>(slot.value));
        case FkFieldKind::MessageList:
            for (const FkMessageBase& item : std::get<5>(slot.value)) {
                if (int rc = nested(name, fdef, item)) return rc;
            }
            return 0;
        case FkFieldKind::Int64List:
            for (int64_t item : std::get<6>(slot.value)) {
                char digits[24];
                auto end = std::to_chars(digits, digits + sizeof digits, item).ptr;
                textElement(name, std::string_view(digits, end - digits));
            }
            return 0;
        default:
            for (const std::string& item : std::get<7>(slot.value)) {
                if (int rc = textElement(name, item)) return rc;
            }
            return 0;
        }
    }

    int nested(const char* name, const FkFieldDef* fdef, const FkMessageBase& child) {
        const bool classGiven =
            fdef && fdef->childSet == child.getSetNumber() && fdef->childClass == child.getClassNumber();
        const FkClassDef* cls =
            classGiven ? nullptr : FkMessageRegistry::byPair(child.getSetNumber(), child.getClassNumber());
        return element(name, child, cls ? cls->tagName : nullptr);
    }

    int textElement(const char* name, std::string_view text) {
        out_ += '<';
        out_ += name;
        out_ += '>';
        if (int rc = escaped(text)) return rc;
        out_ += "</";
        out_ += name;
        out_ += '>';
        return 0;
    }

    int attribute(std::string_view name, const char* suffix, std::string_view value) {
        out_ += ' ';
        out_ += name;
        out_ += suffix;
        out_ += "=\"";
        if (int rc = escaped(value)) return rc;
        out_ += '"';
        return 0;
    }

    int escaped(std::string_view text) {
        size_t plain = 0;  // start of the run of characters that need no escape
        for (size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            const char* entity = c == '&'    ? "&amp;"
                                 : c == '<'  ? "&lt;"
                                 : c == '>'  ? "&gt;"
                                 : c == '"'  ? "&quot;"
                                 : c == '\'' ? "&apos;"
                                             : nullptr;
            if (!entity && static_cast<unsigned char>(c) >= 0x20) continue;
            out_.append(text.data() + plain, i - plain);
            plain = i + 1;
            if (entity) {
                out_ += entity;
            } else if (c == '\0') {
                EvDebug::Error(kTag, "cannot encode a text that holds a NUL character");
                return FkError::BadFieldValue;
            } else {
                out_ += "&#";
                out_ += std::to_string(static_cast<int>(c));
                out_ += ';';
            }
        }
        out_.append(text.data() + plain, text.size() - plain);
        return 0;
    }

    std::string& out_;
    bool mask_;
};

// ---- reading ---------------------------------------------------------------

int base64Value(char c) {
    const char* p = c ? std::strchr(kBase64, c) : nullptr;
    return p ? static_cast<int>(p - kBase64) : -1;
}

bool decodeBase64(std::string_view text, std::string& bytes) {
    if (text.size() % 4) return false;
    bytes.clear();
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const int pad = last ? (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=') : 0;
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) {
            const int d = k >= 4 - pad ? 0 : base64Value(text[i + k]);
            if (d < 0) return false;
            v = (v << 6) | d;
        }
        bytes += static_cast<char>(v >> 16);
        if (pad < 2) bytes += static_cast<char>((v >> 8) & 0xFF);
        if (pad < 1) bytes += static_cast<char>(v & 0xFF);
    }
    return true;
}

bool parseInt64(std::string_view text, int64_t& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

struct FieldRef {
    int pos;
    int num;
    FkFieldKind kind;
    const FkFieldDef* def;  // null for a field named f<pos>_<num>
};

// The field that an attribute or element name stands for.
bool resolveField(const FkClassDef* cls, std::string_view name, FieldRef& ref) {
    if (const FkFieldDef* def = FkMessageRegistry::fieldByXmlName(cls, name)) {
        ref = FieldRef{def->pos, def->num, def->kind, def};
        return true;
    }
    if (name.size() < 4 || name[0] != 'f') return false;
    const char* p = name.data() + 1;
    const char* end = name.data() + name.size();
    int pos, num;
    auto r1 = std::from_chars(p, end, pos);
    if (r1.ec != std::errc() || r1.ptr == end || *r1.ptr != '_') return false;
    auto r2 = std::from_chars(r1.ptr + 1, end, num);
    if (r2.ec != std::errc() || pos < 0 || num < 0) return false;
    const std::string_view suffix(r2.ptr, end - r2.ptr);
    for (int k = 0; k < 8; ++k) {
        if (suffix == kKindSuffix[k]) {
            ref = FieldRef{pos, num, static_cast<FkFieldKind>(k), nullptr};
            return true;
        }
    }
    return false;
}

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

class XmlReader {
public:
    int fields(const pugi::xml_node& node, FkMessageBase& msg, const FkClassDef* cls, int depth) {
        if (depth > kMaxDepth) return fail(FkError::MalformedXml, "messages nest too deep");
        FkMessageData& data = msg.mutableData();
        for (const pugi::xml_attribute& attr : node.attributes()) {
            const std::string_view name = attr.name();
            FieldRef ref;
            if (name.empty() || name[0] == '_' || endsWith(name, kEncSuffix) || !resolveField(cls, name, ref)) continue;
            if (int rc = scalar(data, ref, attr.value(), node, name)) return rc;
        }
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            FieldRef ref;
            if (!resolveField(cls, child.name(), ref)) continue;
            if (int rc = element(data, ref, child, depth)) return rc;
        }
        return 0;
    }

private:
    int scalar(FkMessageData& data, const FieldRef& ref, std::string_view value, const pugi::xml_node& node,
               std::string_view name) {
        FkFieldValue parsed;
        switch (ref.kind) {
        case FkFieldKind::Int64: {
            int64_t number;
            if (!parseInt64(value, number)) return badValue(ref);
            parsed.emplace<0>(number);
            break;
        }
        case FkFieldKind::Text: parsed.emplace<1>(value); break;
        case FkFieldKind::Password: {
            const std::string encName = std::string(name) + kEncSuffix;
            const pugi::xml_attribute enc = node.attribute(encName.c_str());
            int64_t type = 1;
            if (enc && !parseInt64(enc.value(), type)) return badValue(ref);
            parsed.emplace<2>(FkProtectedText{std::string(value), static_cast<int>(type)});
            break;
        }
        case FkFieldKind::Bytes: {
            std::string bytes;
            if (!decodeBase64(value, bytes)) return badValue(ref);
            parsed.emplace<3>(std::move(bytes));
            break;
        }
        case FkFieldKind::Message: return badValue(ref);
        default:  // a list that was set but is empty
            if (!value.empty()) return badValue(ref);
            if (data.fields.count(ref.num)) return 0;
            parsed = emptyValue(ref.kind);
        }
        data.fields.insert_or_assign(ref.num, FkFieldSlot{ref.pos, std::move(parsed)});
        return 0;
    }

    int element(FkMessageData& data, const FieldRef& ref, const pugi::xml_node& child, int depth) {
        if (!isList(ref.kind) && ref.kind != FkFieldKind::Message) {
            return scalar(data, ref, child.text().get(), child, child.name());
        }
        FkFieldSlot& slot = data.fields.try_emplace(ref.num, FkFieldSlot{ref.pos, emptyValue(ref.kind)}).first->second;
        if (slot.kind() != ref.kind && ref.kind != FkFieldKind::Message) slot.value = emptyValue(ref.kind);
        switch (ref.kind) {
        case FkFieldKind::Int64List: {
            int64_t number;
            if (!parseInt64(child.text().get(), number)) return badValue(ref);
            std::get<6>(slot.value).push_back(number);
            return 0;
        }
        case FkFieldKind::TextList: std::get<7>(slot.value).emplace_back(child.text().get()); return 0;
        default: break;
        }
        const FkClassDef* cls = childClass(ref, child);
        if (!cls) return badValue(ref);
        // Decoded in place: a message's copy is deep.
        FkMessageBase* item;
        if (ref.kind == FkFieldKind::Message) {
            item = &slot.value.emplace<4>(cls->set, cls->cls);
        } else {
            // Room for every sibling of the list at once: growing it would copy each decoded message.
            auto& list = std::get<5>(slot.value);
            if (list.empty()) {
                size_t siblings = 0;
                for (pugi::xml_node n = child; n; n = n.next_sibling(child.name())) ++siblings;
                list.reserve(siblings);
            }
            item = &list.emplace_back(cls->set, cls->cls);
        }
        return fields(child, *item, cls, depth + 1);
    }

    static FkFieldValue emptyValue(FkFieldKind kind) {
        switch (kind) {
        case FkFieldKind::MessageList: return FkFieldValue(std::in_place_index<5>);
        case FkFieldKind::Int64List: return FkFieldValue(std::in_place_index<6>);
        case FkFieldKind::TextList: return FkFieldValue(std::in_place_index<7>);
        default: return FkFieldValue(std::in_place_index<4>, FkMessageBase(0, 0));
        }
    }

    static const FkClassDef* childClass(const FieldRef& ref, const pugi::xml_node& child) {
        if (const pugi::xml_attribute tag = child.attribute(kClassAttribute)) {
            return FkMessageRegistry::byTagName(tag.value());
        }
        return ref.def ? FkMessageRegistry::byPair(ref.def->childSet, ref.def->childClass) : nullptr;
    }

    int badValue(const FieldRef& ref) {
        EvDebug::DebugLvl(kTag, 3, "field %d#%d has a value of the wrong form", ref.pos, ref.num);
        return FkError::BadFieldValue;
    }

    static int fail(int code, const char* why) {
        EvDebug::DebugLvl(kTag, 3, "cannot decode the message: %s", why);
        return code;
    }
};

// Parses `text` and finds the class its root names.
int parseDocument(std::string_view text, pugi::xml_document& doc, pugi::xml_node& root, const FkClassDef*& cls) {
    const pugi::xml_parse_result parsed = doc.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!parsed) {
        EvDebug::DebugLvl(kTag, 3, "XML does not parse: %s at offset %ld", parsed.description(),
                          static_cast<long>(parsed.offset));
        return FkError::MalformedXml;
    }
    int elements = 0;
    for (const pugi::xml_node& node : doc.children()) {
        if (node.type() == pugi::node_element) {
            root = node;
            ++elements;
        }
    }
    if (elements != 1) {
        EvDebug::DebugLvl(kTag, 3, "XML holds %d root elements", elements);
        return FkError::MalformedXml;
    }
    cls = FkMessageRegistry::byTagName(root.name());
    return 0;
}

}  // namespace

int fkWriteXml(const FkMessageBase& msg, std::string& out, const FkXmlWriteOptions& options) {
    if (FkMessageTestHooks::serializeFails()) return FkError::SerializeFailed;
    const FkClassDef* def = FkMessageRegistry::byPair(msg.getSetNumber(), msg.getClassNumber());
    if (!def) {
        EvDebug::Error(kTag, "cannot encode a message of unknown class %d/%d", msg.getSetNumber(),
                       msg.getClassNumber());
        return FkError::UnknownClass;
    }
    std::string text;
    if (!options.omitDeclaration) text = kDeclaration;
    XmlWriter writer(text, options.maskPasswords);
    if (int rc = writer.element(def->tagName, msg, nullptr)) return rc;
    out.swap(text);
    return 0;
}

int fkReadXml(FkMessageBase& target, std::string_view text) {
    pugi::xml_document doc;
    pugi::xml_node root;
    const FkClassDef* cls = nullptr;
    if (int rc = parseDocument(text, doc, root, cls)) return rc;
    if (!cls || cls->set != target.getSetNumber() || cls->cls != target.getClassNumber()) {
        EvDebug::DebugLvl(kTag, 3, "root element %s does not name class %d/%d", root.name(), target.getSetNumber(),
                          target.getClassNumber());
        return FkError::WrongClass;
    }
    FkMessageBase decoded(cls->set, cls->cls);
    if (int rc = XmlReader().fields(root, decoded, cls, 0)) return rc;
    std::swap(target.mutableData(), decoded.mutableData());
    return 0;
}

std::unique_ptr<FkMessageBase> fkReadXmlAnyClass(std::string_view text, int* result) {
    pugi::xml_document doc;
    pugi::xml_node root;
    const FkClassDef* cls = nullptr;
    int rc = parseDocument(text, doc, root, cls);
    std::unique_ptr<FkMessageBase> msg;
    if (rc == 0 && !cls) {
        EvDebug::DebugLvl(kTag, 3, "root element %s names no known class", root.name());
        rc = FkError::UnknownClass;
    } else if (rc == 0 && !FkMessageRegistry::isSetRegistered(cls->set)) {
        EvDebug::Error(kTag, "message set %s is not registered; call its RegisterSubsystem() first", cls->setName);
        rc = FkError::UnknownClass;
    } else if (rc == 0) {
        msg = std::make_unique<FkMessageBase>(cls->set, cls->cls);
        rc = XmlReader().fields(root, *msg, cls, 0);
        if (rc) msg.reset();
    }
    if (result) *result = rc;
    return msg;
}

int fkReadRootTag(std::string_view text, std::string& tag, const FkClassDef*& cls) {
    pugi::xml_document doc;
    pugi::xml_node root;
    if (int rc = parseDocument(text, doc, root, cls)) return rc;
    tag = root.name();
    return 0;
}

int fkWriteBinary(const FkMessageBase& msg, BinaryBuffer& out) {
    std::string xml;
    if (int rc = fkWriteXml(msg, xml, FkXmlWriteOptions{true, false})) return rc;
    if (xml.size() > UINT32_MAX) return FkError::SerializeFailed;
    const uint32_t size = static_cast<uint32_t>(xml.size());
    std::string bytes(kBinaryMagic, 4);
    bytes += {static_cast<char>(size >> 24), static_cast<char>(size >> 16), static_cast<char>(size >> 8),
              static_cast<char>(size)};
    bytes += xml;
    out.assign(std::move(bytes));
    return 0;
}

int fkBinaryPayload(const char* data, size_t size, std::string_view& xml) {
    if (!data || size < kBinaryHeaderSize || std::memcmp(data, kBinaryMagic, 4) != 0) return FkError::BadBinary;
    const auto* b = reinterpret_cast<const unsigned char*>(data) + 4;
    const size_t length = (size_t(b[0]) << 24) | (size_t(b[1]) << 16) | (size_t(b[2]) << 8) | b[3];
    if (length != size - kBinaryHeaderSize) return FkError::BadBinary;
    xml = std::string_view(data + kBinaryHeaderSize, length);
    return 0;
}
