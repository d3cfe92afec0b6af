#include "platform/msg/XMLSerializer.h"

#include "platform/msg/FkMessageRegistry.h"
#include "platform/msg/FkXmlCodec.h"

int XMLSerializer::GetTagAndTagIDFromXML(const std::string& xml, std::string& tag, uint32_t& tagId) const {
    const FkClassDef* cls = nullptr;
    if (int rc = fkReadRootTag(xml, tag, cls)) return rc;
    tagId = cls ? cls->key : 0;
    return 0;
}
