#include "platform/msg/XMLSerializer.h"

#include "platform/msg/FkMessageRegistry.h"
#include "platform/msg/FkXmlCodec.h"

#include <algorithm>

int XMLSerializer::GetTagAndTagIDFromXML(const std::string& xml, std::string& tag, uint32_t& tagId) const {
    const FkClassDef* cls = nullptr;
    if (int rc = fkReadRootTag(xml, tag, cls)) return rc;
    tagId = cls ? cls->key : 0;
    return 0;
}

int XMLSerializer::serialize(const FkMessageBase& message, std::string& out) const {
    FkXmlWriteOptions options;
    options.listeners = &listeners();
    return fkWriteXml(message, out, options);
}

void XMLSerializationSupport::addListener(uint32_t annotationKey, FkFieldListener::Writes listener) {
    removeListener(annotationKey);
    m_listeners.push_back({annotationKey, listener});
}

void XMLSerializationSupport::removeListener(uint32_t annotationKey) {
    m_listeners.erase(
        std::remove_if(m_listeners.begin(), m_listeners.end(),
                       [annotationKey](const FkFieldListener& l) { return l.annotationKey == annotationKey; }),
        m_listeners.end());
}

bool hideFields(const FkFieldDef&) { return false; }
