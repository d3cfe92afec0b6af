// The directory providers the caller may see, as the console lists them:
// from the batch, with each login moved and each password sealed for the
// caller's browser session, which is asked about once for the list; and the
// batch's list itself, for the lists that carry no password.

#include "Db/Cursor/sec_UMDSProviderListReq.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "platform/base/bstring.h"
#include "platform/event/EvExternal.h"
#include "platform/msg/XMLEncoder.h"
#include "platform/security/EvSecurityCheck.h"
#include "security/EvAppUMDS.h"
#include "security/UmdsBatchQuery.h"
#include "security/UmdsPasswords.h"

namespace {

constexpr int32_t kListEncoding = 5;
constexpr char kTag[] = "EvAppUMDS::handle_UMDSProviderListReq";

// The login shown as the user name; the password only in its sealed form.
void keepSecretsOut(UmdsListSeal& seal, App::UMDSProvider& provider) {
    provider.setstring(App::UMDSProviderFields::userName, provider.getstring(App::UMDSProviderFields::login));
    bstring sealed;  // stays empty when it cannot be sealed, and the list still goes
    seal.seal(provider.getstring(App::UMDSProviderFields::listedPassword), &sealed);
    provider.setbstring(App::UMDSProviderFields::sealedPassword, sealed.str());
    provider.setstring(App::UMDSProviderFields::login, "");
    provider.setstring(App::UMDSProviderFields::listedPassword, "");
}

}  // namespace

long EvAppUMDS::readProviderList(const EVGui::UMDSProviderListReq& request, EVGui::UMDSProviderListResp& reply,
                                 std::string& xml, std::string& errorText, DBtran* tran, bool& listed) {
    listed = false;
    const int restricted = EvVisibilityCheck(localeId).getRestrictedViewEnabled() ? 1 : 0;
    const std::string requestText = request.getSerializedXMLString(true);
    if (int rc = umdsRunBatch<Sec_UMDSProviderListReq>(
            kTag, tran,
            [&](Sec_UMDSProviderListReq& batch) {
                batch.setValues(static_cast<int>(userId), static_cast<int>(EvExternal(0).getLCID(localeId)),
                                requestText.c_str(), restricted, 0);
            },
            xml, errorText))
        return rc;
    if (xml.empty()) return 0;
    if (reply.unserialize(xml) != 0) return handle_UMDSGenericResp(kTag, xml, errorText);
    listed = true;
    return 0;
}

long EvAppUMDS::handle_UMDSProviderListReq(std::string& xml, std::string& errorText, DBtran* tran) {
    EVGui::UMDSProviderListReq request;
    if (request.unserialize(xml) != 0) {
        errorText = kUnserializeFailedText;
        return kXmlUnserializeFailed;
    }
    EVGui::UMDSProviderListResp reply;
    bool listed = false;
    if (long rc = readProviderList(request, reply, xml, errorText, tran, listed); rc != 0 || !listed) return rc;
    UmdsListSeal seal(minfo);
    if (auto* providers = reply.getlistobject<App::UMDSProvider>(EVGui::UMDSProviderListRespFields::providers, false))
        for (App::UMDSProvider& provider : *providers) keepSecretsOut(seal, provider);
    EncodingFlags flags;
    flags.value1 = kListEncoding;
    return XMLEncoder(flags).serialize(reply, xml, false);
}
