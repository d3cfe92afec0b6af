#include "platform/msg/ClassDefinitions.h"

#include "platform/msg/FkMessageBase.h"
#include "platform/msg/XMLDecoder.h"

FieldDataType FieldDef::getDataType() const {
    switch (m_field->kind) {
    case FkFieldKind::Int64: return FieldDataType::Integer;
    case FkFieldKind::Text: return FieldDataType::Text;
    case FkFieldKind::Password: return FieldDataType::Password;
    case FkFieldKind::Bytes: return FieldDataType::Bytes;
    case FkFieldKind::Message: return FieldDataType::Message;
    case FkFieldKind::MessageList: return FieldDataType::MessageList;
    case FkFieldKind::Int64List:
    case FkFieldKind::TextList: return FieldDataType::ScalarList;
    }
    return FieldDataType::ScalarList;
}

FkMessageBase* FieldDef::getFieldAddrResolved(FkMessageBase& message) const {
    if (m_field->kind != FkFieldKind::Message || !message.isSet(m_field->pos)) return nullptr;
    return message.getObjectAccessor(false, m_field->pos, m_field->num, m_classKey, m_field->key);
}

_ClassDef::_ClassDef(const FkClassDef& cls) : m_class(&cls) {
    m_fields.reserve(static_cast<size_t>(cls.fieldCount));
    for (int k = 0; k < cls.fieldCount; ++k) m_fields.emplace_back(cls.fields[k], cls.key);
}

int ConstructObject(uint32_t classKey, const std::string& text, FkMessageBase& object, std::string& error) {
    const FkClassDef* cls = FkMessageRegistry::byKey(classKey);
    if (!cls) {
        error = "no message class has the key " + std::to_string(classKey);
        return FkError::UnknownClass;
    }
    FkMessageBase made(cls->set, cls->cls);
    if (int rc = made.unserialize(text)) {
        error = std::string("the text does not decode as ") + cls->tagName;
        return rc;
    }
    object = std::move(made);
    return 0;
}

const _ClassDef* XMLDecoder::GetClassDef(const FkMessageBase& message) {
    static const std::vector<_ClassDef> definitions = [] {
        const FkCatalog& catalog = FkMessageRegistry::catalog();
        std::vector<_ClassDef> all;
        all.reserve(catalog.classCount);
        for (size_t k = 0; k < catalog.classCount; ++k) all.emplace_back(catalog.classes[k]);
        return all;
    }();
    const FkClassDef* cls = FkMessageRegistry::byPair(message.getSetNumber(), message.getClassNumber());
    return cls ? &definitions[static_cast<size_t>(cls - FkMessageRegistry::catalog().classes)] : nullptr;
}

bool XMLDecoder::isListType(FieldDataType type) {
    return type == FieldDataType::MessageList || type == FieldDataType::ScalarList;
}

bool XMLDecoder::isPrimitive(FieldDataType type) {
    return type == FieldDataType::Integer || type == FieldDataType::Text || type == FieldDataType::Bytes ||
           type == FieldDataType::Password;
}

std::vector<FkMessageBase>* XMLDecoder::ReadFromList(FkMessageBase& message, const FieldDef& field) {
    const FkFieldDef& def = field.definition();
    if (def.kind != FkFieldKind::MessageList) return nullptr;
    return message.getlistobject(def.pos, def.num, message.getTagID(), def.key, false);
}
