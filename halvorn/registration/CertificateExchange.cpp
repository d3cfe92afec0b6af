#include "halvorn/registration/CertificateExchange.h"

#include "halvorn/registration/RemoteHandshake.h"
#include "msg/Farvik2.h"
#include "platform/entity/stores/TemporaryCertificates.h"
#include "platform/log/EvDebug.h"
#include "platform/services/IHJSGenericMessage.h"

#include <openssl/crypto.h>

#include <cstdint>
#include <memory>

namespace {

const char* const kTag = "EvAppMgr::registerNewHalvorn";
constexpr int kCertificateOperation = 25;

// The remote side's generic message out of its reply; false when it is none.
bool genericReply(const FkMessageBase* reply, IHJSGenericMessage& message) {
    if (!reply || reply->getTagID() != Farvik2::IHJFGenericPreInstallMessage().getTagID()) return false;
    IHJSGenericPreInstallMessage wrapped;
    wrapped.setstring(Farvik2::IHJFGenericPreInstallMessageFields::message,
                      reply->getstring(Farvik2::IHJFGenericPreInstallMessageFields::message));
    return wrapped.GetMessage(message);
}

// The status a remote result ends the registration with: itself, or -1
// when it does not fit one.
int statusOf(int64_t result) { return result >= INT32_MIN && result <= INT32_MAX ? static_cast<int>(result) : -1; }

// Each side's temporary certificate; the certificate's private key travels in it.
struct Certificates {
    std::string offered;
    bool remoteHoldsOne = false;
    ~Certificates() { OPENSSL_cleanse(offered.data(), offered.size()); }
};

}  // namespace

int exchangeCertificates(RemoteHandshake& remote, const CertificateOffer& offer) {
    Certificates certificates;
    bool alreadyValid = false;
    int number = 0;
    if (ODSClient_HJMManager::CreateTemporaryCertificateForClient(offer.remoteClientId, nullptr, certificates.offered,
                                                                  alreadyValid, nullptr, number)) {
        EvDebug::DebugLvl(kTag, 3, "Generated temp certificate for remote halvorn. Cert id [%d].", number);
    } else if (!alreadyValid) {
        EvDebug::Error(kTag, "%s",
                       "Failed to create temporary SSL certificate. Remote halvorn will pull and save the "
                       "certificate later");
        return -1;
    } else {
        EvDebug::Error(kTag, "%s", "Remote halvorn already has a valid certificate. Skip generating new certificate.");
        certificates.remoteHoldsOne = true;
    }

    IHJSGenericMessage request;
    request.setint64(Farvik2::IHJFGenericMessageFields::operation, kCertificateOperation);
    request.addStringArg("sCert", certificates.offered);
    request.addIntegerArg("iDefaultProxyPort", offer.defaultProxyPort);
    request.addIntegerArg("bMetricsReg", offer.metrics ? 1 : 0);
    request.addStringArg("sGUID", offer.localGuid);
    IHJSGenericPreInstallMessage wrapped;
    if (!wrapped.SetMessage(request)) {
        EvDebug::Error(kTag, "%s", "Failed to serialize generic request message.");
        return -1;
    }
    std::unique_ptr<FkMessageBase> received;
    if (long failed = remote.call(wrapped, received)) return static_cast<int>(failed);
    IHJSGenericMessage reply;
    if (!genericReply(received.get(), reply)) {
        EvDebug::Error(kTag, "%s", "Failed to unserialize generic response message.");
        return -1;
    }

    // The remote side's results are compared whole: a number that a cut
    // would make 0 is a failure.
    const int64_t result = reply.getIntegerArg("iRet");
    if (result != 0 && result != 1) {
        EvDebug::Error(kTag, "Remote certificate operation failed. iRet [%lld]. sRet [%s].",
                       static_cast<long long>(result), reply.getStringArg("sRet").c_str());
        return statusOf(result);
    }
    if (result == 1) {
        EvDebug::Debug(kTag, "%s", "Remote halvorn already has a valid certificate for local halvorn.");
        certificates.remoteHoldsOne = true;
    }
    std::string given = reply.getStringArg("sCert");
    const bool receivedOne = !given.empty();
    const CYulError applied = receivedOne ? hjcApplyTempCerts(given) : CYulError::Success();
    OPENSSL_cleanse(given.data(), given.size());
    if (applied.IsError() || (!receivedOne && !certificates.remoteHoldsOne)) {
        EvDebug::Error(kTag, "Unable to apply temp certificate from remote halvorn. Error string [%s].",
                       receivedOne ? applied.GetErrorText().c_str() : "Certificate string is empty");
        return -1;
    }
    if (receivedOne) EvDebug::Debug(kTag, "%s", "Successfully applied temp cert from remote halvorn.");

    if (offer.metrics) {
        const int64_t firewall = reply.getIntegerArg("iFWRet");
        if (firewall != 0) {
            EvDebug::Error(kTag, "Remote halvorn was unable to insert firewall settings. iFWRet [%lld]. sFWRet [%s].",
                           static_cast<long long>(firewall), reply.getStringArg("sFWRet").c_str());
            return -1;
        }
        EvDebug::Debug(kTag, "%s", "Remote halvorn successfully enforced firewall restrictions.");
    }
    return 0;
}
