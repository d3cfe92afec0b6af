#include "security/UmdsLoggable.h"

#include "platform/msg/FkMessageBase.h"
#include "platform/msg/FkXmlCodec.h"

std::string umdsLoggable(const std::string& text) {
    if (text.empty()) return text;
    std::string tag;
    const FkClassDef* cls = nullptr;
    if (fkReadRootTag(text, tag, cls) == 0 && cls) {
        FkMessageBase message(cls->set, cls->cls);
        if (message.unserialize(text) == 0) return message.logXML();
    }
    return "(no message)";
}
