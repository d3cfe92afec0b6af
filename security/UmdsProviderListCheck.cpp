// The login page's check of a directory provider, before any browser
// session: in XML through the dispatcher and in tagged items (reply 1156).
// Both answer the batch's fields with the provider's text encoded, the
// same bytes in 4#7 and in item 9260.

#include "Db/Cursor/sec_UMDSProviderCheckReq.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Security.h"
#include "framework/LegacyFrame.h"
#include "msg/EVGui.h"
#include "platform/base/FXString.h"
#include "platform/base/bstring.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "security/EvAppUMDS.h"
#include "security/SecurityHandlers.h"
#include "security/UmdsBatchQuery.h"
#include "security/UmdsPasswords.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {

constexpr const char* kLegacyTag = "EvAppMgr::onMsgGetUMDSProvider";
constexpr auto kGetUMDSProvider =
    LegacyFrame<NoRecord>::tagged(kLegacyTag).replies(ReplyCode::DirectoryProviderCheck).beginsReplyOnCall();
// The legacy check acts before any login.
constexpr int kLoginPageUser = 1;
constexpr size_t kReplyArea = 2048, kNameLimit = 2039, kTextLimit = 2047, kNameItemLimit = 4103;

// 4#7 = the provider's text (3#3) encoded; 3#3 emptied.
void encodeProviderText(MessageInfo* info, EVGui::UMDSProviderCheckResp& reply) {
    bstring encoded;
    UMDSsimpleEncryptString(info, reply.getstring(EVGui::UMDSProviderCheckRespFields::domainText), &encoded);
    reply.setbstring(EVGui::UMDSProviderCheckRespFields::encodedDomainText, encoded.str());
    reply.setstring(EVGui::UMDSProviderCheckRespFields::domainText, "");
}

EVGui::UMDSProviderCheckReq checkOfName(const std::string& name) {
    EVGui::UMDSProviderCheckReq request;
    request.getObjectAccessor<EVGui::UMDSProviderReference>(true, EVGui::UMDSProviderCheckReqFields::provider)
        ->setstring(EVGui::UMDSProviderReferenceFields::providerName, name);
    return request;
}

// Item 9259: the two integers in host order, then the name cut to fit.
std::string checkRecord(const EVGui::UMDSProviderCheckResp& reply) {
    std::array<char, kReplyArea> area{};
    const auto first = static_cast<int32_t>(reply.getint64(EVGui::UMDSProviderCheckRespFields::providerId));
    const auto second = static_cast<int32_t>(reply.getint64(EVGui::UMDSProviderCheckRespFields::serviceType));
    std::memcpy(area.data(), &first, sizeof first);
    std::memcpy(area.data() + sizeof first, &second, sizeof second);
    const std::string name = reply.getstring(EVGui::UMDSProviderCheckRespFields::providerName);
    const size_t length = std::min(name.size(), kNameLimit);
    std::memcpy(area.data() + 2 * sizeof(int32_t), name.data(), length);
    return std::string(area.data(), 2 * sizeof(int32_t) + length);
}

}  // namespace

long EvAppUMDS::handle_UMDSProviderCheckReq(std::string& xml, std::string& errorText, DBtran* tran) {
    const char* tag = "EvAppUMDS::handle_UMDSProviderCheckReq";
    EVGui::UMDSProviderCheckReq request;
    EVGui::UMDSProviderCheckResp reply;
    std::string requestText;
    bool handedOn = true;
    const long rc = umdsBatchQuery<Sec_UMDSProviderCheckReq>(
        *this, tag, request, reply, xml, errorText, tran,
        [&](Sec_UMDSProviderCheckReq& batch) {
            requestText = FXString::ToString(request.getSerializedXMLStringUnicode());
            EvDebug::DebugLvl(tag, 2, "Got UMDSProviderCheckReq. Retrieving ...");
            batch.setValues(static_cast<int>(userId), static_cast<int>(EvExternal(0).getLCID(localeId)),
                            requestText.c_str());
        },
        [&]() -> long {
            handedOn = false;
            encodeProviderText(minfo, reply);
            return reply.serializeUTF8(xml);
        });
    if (rc == 0 && (xml.empty() || !handedOn)) EvDebug::DebugLvl(tag, 2, "Successfully retrieved.");
    return rc;
}

long SecurityHandlers::onMsgGetUMDSProvider(MessageInfo* info) {
    return runLegacyFrame(*this, kGetUMDSProvider, info, [&](LegacyCall& call, const NoRecord&) -> long {
        std::string name;
        unsigned int id = 0, length = 0;
        for (char* value = call.firstItem(&id, &length); value; value = call.nextItem(&id, &length)) {
            if (id == itemId(Item::DirectoryProviderText))
                name.assign(value, strnlen(value, std::min<size_t>(length, kNameItemLimit)));
            else if (id != itemId(Item::End))
                EvDebug::Error(kLegacyTag, "Has received an unprocessed element type [%d]", id);
        }
        call.beginReply();
        EvExternal external(0);
        const long locale = external.getLCID(static_cast<long long>(EvReturnData::returnLocaleId(call.requestValue())));
        const std::string requestText = checkOfName(name).getSerializedXMLString(true);
        std::string answer, error;
        if (int rc = umdsRunBatch<Sec_UMDSProviderCheckReq>(
                kLegacyTag, nullptr,
                [&](Sec_UMDSProviderCheckReq& batch) {
                    batch.setValues(kLoginPageUser, static_cast<int>(locale), requestText.c_str());
                },
                answer, error)) {
            call.fail(error);
            return rc;
        }
        EVGui::UMDSProviderCheckResp reply;
        if (!answer.empty() && reply.unserialize(answer) != 0) reply = EVGui::UMDSProviderCheckResp();
        const std::string record = checkRecord(reply);
        call.items().addBytes(Item::DirectoryProviderCheck, record.data(), record.size());
        encodeProviderText(info, reply);
        const std::string encoded = reply.getbstring(EVGui::UMDSProviderCheckRespFields::encodedDomainText);
        call.items().addBytes(Item::DirectoryProviderText, encoded.data(), std::min(encoded.size(), kTextLimit));
        return 0L;
    });
}
