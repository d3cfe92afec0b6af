#include "virtualization/XmlReplies.h"

#include "catalogue/items/Common.h"
#include "platform/base/FXString.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageBase.h"
#include "platform/net/EvReturnData.h"
#include "virtualization/AccessNodeState.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr size_t kChunk = 4103;
constexpr unsigned long kStoredFormCapacity = 4104;
constexpr int kPasswordKind = 1;
constexpr unsigned long kXmlFlushCode = 9;

}  // namespace

int XMLSerializeWrapper(FkMessageBase* message, std::wstring& xml) {
    std::string text;
    const int code = message->serialize(text, false);
    xml = FXString::ToWString(text);
    return code;
}

int XMLUnserializeWrapper(FkMessageBase* message, const std::wstring& xml) {
    return message->unserialize(FXString::ToString(xml));
}

long sendXML(std::string xml, EvReturnData* reply) {
    char last[4] = {};
    for (size_t at = 0; at < xml.size(); at += kChunk) {
        const size_t length = std::min(kChunk, xml.size() - at);
        reply->add(itemId(Item::XmlText), xml.data() + at, static_cast<unsigned long>(length));
        std::memset(last, 0, sizeof last);
        std::memcpy(last, xml.data() + at, std::min(length, sizeof last));
    }
    reply->add(itemId(Item::End), last, sizeof last);
    reply->dumpBigBuffer(kXmlFlushCode);
    return 0;
}

bool DecryptAndPrepForStorage(MessageInfo* info, char* data, unsigned long length, std::string& first,
                              std::string& second) {
    KzCriticalSectionLock held(&AccessNode::vmTemplInfoCS);
    if (!info || length == 0) return false;
    std::string text;
    unsigned long capacity = kStoredFormCapacity;
    char storedForm[kStoredFormCapacity] = {};
    if (EvExternal(0).decryptAndPrepForStorage(info, data, length, kPasswordKind, text, nullptr, &capacity,
                                               storedForm) == 1) {
        first = text;
        second.assign(storedForm, strnlen(storedForm, sizeof storedForm));
        return true;
    }
    second.clear();
    first = "2E";
    EvDebug::Error("DecryptAndPrepForStorage", "%s", "failed to decrypt password recvd from gui");
    return false;
}
