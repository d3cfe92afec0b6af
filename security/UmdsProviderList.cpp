// The directory providers the caller may see, as the console lists them:
// from the batch, with each login moved and each password sealed for the
// caller's browser session, which is asked about once for the list.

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

long EvAppUMDS::handle_UMDSProviderListReq(std::string& xml, std::string& errorText, DBtran* tran) {
    EVGui::UMDSProviderListReq request;
    EVGui::UMDSProviderListResp reply;
    const int restricted = EvVisibilityCheck(localeId).getRestrictedViewEnabled() ? 1 : 0;
    std::string requestText;
    return umdsBatchQuery<Sec_UMDSProviderListReq>(
        *this, "EvAppUMDS::handle_UMDSProviderListReq", request, reply, xml, errorText, tran,
        [&](Sec_UMDSProviderListReq& batch) {
            requestText = request.getSerializedXMLString(true);
            batch.setValues(static_cast<int>(userId), static_cast<int>(EvExternal(0).getLCID(localeId)),
                            requestText.c_str(), restricted, 0);
        },
        [&]() -> long {
            UmdsListSeal seal(minfo);
            if (auto* providers =
                    reply.getlistobject<App::UMDSProvider>(EVGui::UMDSProviderListRespFields::providers, false))
                for (App::UMDSProvider& provider : *providers) keepSecretsOut(seal, provider);
            EncodingFlags flags;
            flags.value1 = kListEncoding;
            return XMLEncoder(flags).serialize(reply, xml, false);
        });
}
