// The console's certificate request: one operation per request, run on the
// request's transaction. The audit record of the changes is written once
// they are committed.

#include "Db/Proc/APPGetClientCertificates.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/GuiServer.h"
#include "msg/KzEntities.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "security/certificates/CertificateOperations.h"
#include "security/certificates/SecurityCertificatesHandlers.h"

#include <openssl/crypto.h>

#include <string>

namespace {

namespace Request = GuiServer::CertificateReqFields;
namespace Header = KzEntities::ProcessingInstructionInfoFields;
namespace Flags = KzEntities::Record70Fields;

constexpr const char* kTag = "EvAppMgr::onMsgCertificateRequest";

constexpr auto kCertificateRequest =
    XmlFrame::generic(kTag)
        .owned()
        .onLayerFailure(kXmlAnsweredStepCodes)
        .lines(kDefaultLines.withInitialize("ErrorCode [%d] return from FkMessageBase::Initialize.")
                   .withDecode("ErrorCode [%d] returned from unserialize"));

enum Operation : int64_t { kSet = 0, kList = 1, kRenew = 2, kRevoke = 3, kCreateTemporary = 4 };

constexpr uint32_t kCommandLineCaller = 13;

// The request's header names the caller, whoever the request named (the
// procedure lists what that user may see), and the locale unless it
// already does; the flags say who asks.
void stampHeader(GuiServer::CertificateReq& request, const MessageInfo& info, long long locale) {
    auto* header = request.getObjectAccessor<KzEntities::ProcessingInstructionInfo>(true, Request::header);
    header->getObjectAccessor<KzEntities::UserEntity>(true, Header::user)
        ->setint64(KzEntities::UserEntityFields::id, info.userId);
    auto* localeRecord = header->getObjectAccessor<KzEntities::LocaleEntity>(true, Header::locale);
    if (!localeRecord->isSet(KzEntities::LocaleEntityFields::locale))
        localeRecord->setint64(KzEntities::LocaleEntityFields::locale, locale);
    auto* flags = header->getObjectAccessor<KzEntities::Record70>(true, Header::flags);
    if (info.requesterType == kCommandLineCaller) {
        flags->setint64(Flags::flag5, 1);
        flags->setint64(Flags::flag1, 1);
    } else {
        flags->setint64(Flags::flag4, 1);
    }
}

long listCertificates(XmlCall& call, GuiServer::CertificateReq& request, long long locale) {
    stampHeader(request, *call.info, locale);
    if (request.serialize(call.xml) != 0) {
        EvDebug::Error("onMsgCertificateRequest", "Failed to serialize");
        return -1;
    }
    SprocWrapper<APPGetClientCertificates, APPGetClientCertificates_t> procedure(kTag, call.tran);
    procedure.getCursor()->setValues(call.xml.c_str());
    call.xml.clear();
    if (int rc = procedure.getXMLFromCursor(call.xml, nullptr, false, true)) {
        const std::string text = procedure.getErrorString();
        EvDebug::Error(kTag, "Recieved error issuing request to DB [%s].", text.c_str());
        return call.answerFailure(rc, text);
    }
    return 0;
}

long answerBundle(XmlCall& call, std::string& bundle) {
    GuiServer::Certificate certificate;
    certificate.setstring(GuiServer::CertificateFields::bundle, bundle);
    OPENSSL_cleanse(bundle.data(), bundle.size());
    GuiServer::CertificateResp response;
    response.setObjectAccessor(GuiServer::CertificateRespFields::certificate, certificate);
    return call.respond(response);
}

}  // namespace

long SecurityCertificatesHandlers::onMsgCertificateRequest(MessageInfo* info, std::string& xml) {
    GuiServer::CertificateReq request;
    EvGuiAudit audit(nullptr);
    bool changed = false;
    const long result = runXmlFrame(kCertificateRequest, info, xml, &request, [&](XmlCall& call) -> long {
        const int userId = static_cast<int>(call.userId);
        const long long locale = static_cast<long long>(info->requestValue() >> 48);
        CertificateOperations operations(call.security, audit, locale);
        char errorText[CertificateOperations::kErrorTextSize] = {};
        long rc = 0;
        switch (request.getint64(Request::operation)) {
        case kSet: rc = operations.CertificateOperationSet(request, userId, errorText, locale, call.tran); break;
        case kRenew: rc = operations.CertificateOperationRenew(request, userId, errorText, locale, call.tran); break;
        case kRevoke: rc = operations.CertificateOperationRevoke(request, userId, errorText, locale, call.tran); break;
        case kList: return listCertificates(call, request, locale);
        case kCreateTemporary: {
            std::string bundle;
            rc = operations.CertificateOperationCreateTemp(request, userId, errorText, bundle, call.tran);
            if (rc == 0) {
                changed = true;
                return answerBundle(call, bundle);
            }
            break;
        }
        default: return call.respondGeneric();
        }
        if (rc != 0) return call.answerFailure(rc, errorText);
        changed = true;
        return call.respondGeneric();
    });
    if (result == 0 && changed && audit.numParam() > 0) audit.guiAudit();
    return result;
}
