// The directory providers the caller may see, as the console lists them:
// each written from its row as it is read, with the login moved and the
// password sealed for the caller's browser session, which is asked about
// once for the list; and the rows themselves, for the lists that carry no
// password.

#include "framework/XmlErrors.h"
#include "msg/EVGui.h"
#include "platform/msg/FkXmlListWriter.h"
#include "platform/security/DirectoryProviders.h"
#include "platform/security/EvSecurityCheck.h"
#include "security/EvAppUMDS.h"
#include "security/UmdsPasswords.h"

namespace {

// What the batch's wrapper answers for any failure of the list's read.
constexpr long kListReadFailed = -1;
// The rows carry no password: 9#24 is empty, and its sealed form is sealed from it.
constexpr std::string_view kListedPassword;

}  // namespace

long EvAppUMDS::readProviderList(long long providerId, DBtran* tran,
                                 const std::function<void(const ListedProvider&)>& each, std::string& errorText) {
    const bool restricted = EvVisibilityCheck(localeId).getRestrictedViewEnabled();
    if (eachListedProvider(tran, static_cast<long long>(userId), restricted, providerId, each, &errorText) != 0)
        return kListReadFailed;
    return 0;
}

long EvAppUMDS::handle_UMDSProviderListReq(std::string& xml, std::string& errorText, DBtran* tran) {
    EVGui::UMDSProviderListReq request;
    if (request.unserialize(xml) != 0) {
        errorText = kUnserializeFailedText;
        return kXmlUnserializeFailed;
    }
    UmdsListSeal seal(minfo);
    FkXmlListWriter providers(EVGui::UMDSProviderListRespFields::providers);
    if (long rc = readProviderList(
            request.getint64(EVGui::UMDSProviderListReqFields::providerId), tran,
            [&](const ListedProvider& listed) {
                unsigned char sealed[kListedPassword.size() + kGcmOverhead];
                // Empty when it cannot be sealed.
                const std::string_view password = seal.seal(kListedPassword, sealed)
                                                      ? std::string_view(reinterpret_cast<char*>(sealed), sizeof sealed)
                                                      : std::string_view();
                writeListedProvider(providers, listed, &password);
            },
            errorText))
        return rc;
    return providers.finish(EVGui::UMDSProviderListResp(), xml);
}
