#include "security/certificates/CertificateOperations.h"

#include "catalogue/messages/Common.h"
#include "catalogue/messages/SecurityCertificates.h"
#include "msg/GuiServer.h"
#include "platform/base/CYulError.h"
#include "platform/db/DBtran.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/services/WorkQueue.h"
#include "platform/entity/stores/KZCertificate.h"
#include "platform/entity/stores/TemporaryCertificates.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/services/KzFwCtrlClnt.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZPlatformInfo.h"

#include <openssl/crypto.h>

#include <ctime>
#include <vector>

namespace {

namespace Request = GuiServer::CertificateReqFields;
namespace Settings = GuiServer::CertificateFields;
namespace Listed = GuiServer::ClientCertificateFields;
namespace V = CertificateValue;

constexpr int kExportCrlToken = 39;
constexpr int kPushCaCertificatesToken = 9;
constexpr int64_t kTemporaryDays = 14;
constexpr int64_t kDaySeconds = 86400;

// Formats message `messageId` with `args` in `locale` into the error text
// and answers `code`.
template <class... Args>
long failure(char* errorText, long long locale, long code, unsigned long messageId, Args... args) {
    EvEvent event;
    ((event << args), ...);
    event.evPrintf(messageId, errorText, CertificateOperations::kErrorTextSize, static_cast<long>(locale));
    return code;
}

// A refused right.
long refusal(char* errorText, long long locale) {
    return failure(errorText, locale, KZCertificate::kRightsRefused, Msg::CertificateOperationNotPermitted);
}

// A listed certificate's row: 0 when found, kNotFound when there is none,
// else the read's failure, formatted with `failedMessage` for the certificate.
long findListed(int64_t number, _AppCertificateInfo& info, DBtran* tran, const char* tag, char* errorText,
                long long locale, unsigned long failedMessage) {
    const int status = KZCertificate::findCertificate(number, info, tran);
    if (status == 0 || status == KZCertificate::kNotFound) return status;
    EvDebug::Error(tag, "ErrorCode [%d] returned from findCertificate", status);
    return failure(errorText, locale, status, failedMessage, static_cast<long long>(number));
}

// A settings read that answers "not stored" keeps the caller's default.
bool readFailed(int rc) { return rc != 0 && rc != KZGP_NOT_FOUND; }

// The listed certificates that name their number, in list order.
std::vector<int64_t> listedCertificates(GuiServer::CertificateReq& request) {
    std::vector<int64_t> numbers;
    auto* settings = request.getObjectAccessor<GuiServer::Certificate>(false, Request::certificate);
    auto* list =
        settings ? settings->getlistobject<GuiServer::ClientCertificate>(Settings::certificates, false) : nullptr;
    if (list)
        for (const GuiServer::ClientCertificate& listed : *list)
            if (listed.isSet(Listed::certificateId)) numbers.push_back(listed.getint64(Listed::certificateId));
    return numbers;
}

// The authority a client certificate is renewed against: its own, or when
// that one is revoked the first of the list that is not, else its own.
int64_t renewalAuthority(int64_t caId, int certificateId) {
    const char* tag = "EvAppMgr::CertificateOperationRenew";
    _AppCertificateInfo authority;
    if (KZCertificate::findCertificate(caId, authority, nullptr) != 0) {
        EvDebug::Error(tag, "Couldn't find CA %ld", static_cast<long>(caId));
        return caId;
    }
    if (authority.values[V::Status] != CertificateStatus::Revoked) return caId;
    EvDebug::DebugLvl(tag, 1, "CA %ld for certificate %d is revoked. Looking for a newer one", static_cast<long>(caId),
                      certificateId);
    std::vector<_AppCACertificateInfo> list;
    if (KZCACertificate::getCACertificateInfoList(_AppCACertificateInfo(), list, nullptr) != 0) {
        EvDebug::Error(tag, "Can't get the list of CA certs from DB");
        return caId;
    }
    for (const _AppCACertificateInfo& candidate : list) {
        _AppCertificateInfo info;
        if (KZCertificate::findCertificate(candidate.values[1], info, nullptr) == 0 &&
            info.values[V::Status] != CertificateStatus::Revoked)
            return candidate.values[1];
    }
    return caId;
}

}  // namespace

bool CertificateOperations::managesServer(int userId) {
    return m_security.canManageRarazize(static_cast<unsigned long>(userId), m_security.getLocalHalvornId()) != 0;
}

void CertificateOperations::auditLine(int userId, unsigned long messageId, const std::string& first,
                                      const std::string& second) {
    m_audit.setGUIAuditOperation(static_cast<int>(Msg::CertificateOperation), userId);
    EvMessageContainer line;
    line.SetMessageID(static_cast<int>(messageId), true);
    if (!first.empty()) line << first;
    if (!second.empty()) line << second;
    m_audit.addGUIAuditParam(line, 0, 0, nullptr, nullptr);
}

long CertificateOperations::setRotation(int userId, char* errorText, long long locale, DBtran* tran,
                                        bool clientRotation, int wanted) {
    const char* tag = "EvAppMgr::CertificateOperationSet";
    const char* name = clientRotation ? "ClientCertificateRotation" : "CACertificateRotation";
    KZGlobalParam settings;
    int current = 0;
    const int read = clientRotation ? settings.getClientCertificateRotation(current, tran)
                                    : settings.getCACertificateRotation(current, tran);
    // A rotation that cannot be read is not answered as set.
    if (readFailed(read)) {
        EvDebug::Error(tag, "ErrorCode [%d] returned from get%s", read, name);
        return failure(errorText, locale, read,
                       clientRotation ? Msg::ClientCertificateRotationNotSaved : Msg::CaCertificateRotationNotSaved);
    }
    if (wanted == current) return 0;
    if (int rc = clientRotation ? settings.setClientCertificateRotation(wanted, tran)
                                : settings.setCACertificateRotation(wanted, tran)) {
        EvDebug::Error(tag, "ErrorCode [%d] returned from set%s", rc, name);
        return failure(errorText, locale, rc,
                       clientRotation ? Msg::ClientCertificateRotationNotSaved : Msg::CaCertificateRotationNotSaved);
    }
    auditLine(userId, clientRotation ? Msg::ClientCertificateRotationChanged : Msg::CaCertificateRotationChanged,
              std::to_string(current), std::to_string(wanted));
    return 0;
}

long CertificateOperations::setBuiltinAcceptance(int userId, char* errorText, DBtran* tran, bool accepted) {
    const char* tag = "EvAppMgr::CertificateOperationSet";
    KZGlobalParam settings;
    int current = 1;
    const int read = settings.getOQAllowBuiltinCertificates(current, tran);
    // A setting that cannot be read is not answered as set.
    if (readFailed(read)) {
        EvDebug::Error(tag, "ErrorCode [%d] returned from getOQAllowBuiltinCertificates", read);
        return failure(errorText, m_locale, read, Msg::BuiltinCertificateSettingNotSaved);
    }
    if ((current != 0) != accepted) {
        if (int rc = settings.setOQAllowBuiltinCertificates(accepted ? 1 : 0, tran)) {
            EvDebug::Error(tag, "ErrorCode [%d] returned from setOQAllowBuiltinCertificates", rc);
            return failure(errorText, m_locale, rc, Msg::BuiltinCertificateSettingNotSaved);
        }
        int sessionSsl = 0;
        if (int rc = settings.get("KzSessionEnableSSL", sessionSsl, tran); readFailed(rc))
            EvDebug::Error(tag, "ErrorCode [%d] returned from get KzSessionEnableSSL", rc);
        if (sessionSsl == 0 && !accepted) {
            EvDebug::DebugLvl(tag, 1, "Enable KzSessionEnableSSL");
            if (int rc = settings.set("KzSessionEnableSSL", 1, tran)) {
                EvDebug::Error(tag, "ErrorCode [%d] returned from set KzSessionEnableSSL", rc);
                return failure(errorText, m_locale, rc, Msg::BuiltinCertificateSettingNotSaved);
            }
            KZPlatformInfo().setNumber("Session", "nEnableSSL", 1);
        }
        auditLine(userId, accepted ? Msg::BuiltinCertificatesAccepted : Msg::BuiltinCertificatesRefused);
    }
    KZPlatformInfo().setNumber("Kzd", "nOQAllowBuiltinCerts", accepted ? 1 : 0);
    return 0;
}

long CertificateOperations::CertificateOperationSet(GuiServer::CertificateReq& request, int userId, char* errorText,
                                                    long long locale, DBtran* tran) {
    const char* tag = "EvAppMgr::CertificateOperationSet";
    if (!managesServer(userId)) {
        EvDebug::Error(tag, "User %d does not have privileves to change global certificate settings", userId);
        return refusal(errorText, locale);
    }
    auto* settings = request.getObjectAccessor<GuiServer::Certificate>(false, Request::certificate);
    if (!settings) return 0;
    if (settings->isSet(Settings::caRotation))
        if (long rc = setRotation(userId, errorText, locale, tran, false,
                                  static_cast<int>(settings->getint64(Settings::caRotation))))
            return rc;
    if (settings->isSet(Settings::clientRotation))
        if (long rc = setRotation(userId, errorText, locale, tran, true,
                                  static_cast<int>(settings->getint64(Settings::clientRotation))))
            return rc;
    if (settings->isSet(Settings::builtinRefused))
        return setBuiltinAcceptance(userId, errorText, tran, settings->getint64(Settings::builtinRefused) == 0);
    return 0;
}

long CertificateOperations::CertificateOperationRevoke(GuiServer::CertificateReq& request, int userId, char* errorText,
                                                       long long locale, DBtran* tran) {
    const char* tag = "EvAppMgr::CertificateOperationRevoke";
    const bool managesAll = managesServer(userId);
    bool exported = false;
    for (const int64_t number : listedCertificates(request)) {
        _AppCertificateInfo info;
        if (const long found = findListed(number, info, tran, tag, errorText, locale, Msg::CertificateNotRevoked)) {
            if (found == KZCertificate::kNotFound) continue;
            return found;
        }
        const long clientId = static_cast<long>(info.values[V::Client]);
        if (!managesAll &&
            !m_security.canManageClient(static_cast<unsigned long>(userId), m_security.getLocalHalvornId(), clientId)) {
            EvDebug::Error(tag, "User [%d] does not have privileves to revoke certificates of clientId [%ld]", userId,
                           clientId);
            return refusal(errorText, locale);
        }
        if (int rc = KZCertificate::revokeCertificate(number, tran)) {
            EvDebug::Error(tag, "ErrorCode [%d] returned from revokeCertificate", rc);
            return failure(errorText, locale, rc, Msg::CertificateNotRevoked, static_cast<long long>(number));
        }
        auditLine(userId, Msg::CertificateRevoked, std::to_string(number));
        const CYulError published = KzFwCtrlClnt().exportCRL();
        if (published.IsError())
            EvDebug::Error(tag, "%s", published.GetErrorText().c_str());
        else
            exported = true;
    }
    if (exported && !CWorkQueueRequest::SubmitWorkQueueRequest(kExportCrlToken, 0, 0, "", tran, true, false, false))
        EvDebug::Error("CertificateOperationRevoke", "[ERROR] Couldn't submit WQ request for CRL");
    return 0;
}

long CertificateOperations::CertificateOperationRenew(GuiServer::CertificateReq& request, int userId, char* errorText,
                                                      long long locale, DBtran* tran) {
    const char* tag = "EvAppMgr::CertificateOperationRenew";
    const bool managesAll = managesServer(userId);
    char ignored[kErrorTextSize] = {};
    CertificateOperationSet(request, userId, ignored, locale, tran);
    for (const int64_t number : listedCertificates(request)) {
        _AppCertificateInfo info;
        if (const long found = findListed(number, info, tran, tag, errorText, locale, Msg::CertificateNotRenewed)) {
            if (found == KZCertificate::kNotFound) continue;
            return found;
        }
        const long clientId = static_cast<long>(info.values[V::Client]);
        CYulError rotated = CYulError::Success();
        if (clientId == 0) {
            if (!managesAll) {
                EvDebug::Error(tag, "User [%d] does not have privileges to rotate CA certificates", userId);
                return refusal(errorText, locale);
            }
            rotated = KzFwCtrlClnt().forceRotateCA();
            if (!rotated.IsError() && !CWorkQueueRequest::SubmitWorkQueueRequest(kPushCaCertificatesToken, 0, 0, "",
                                                                                 tran, true, false, false))
                EvDebug::Error(tag, "Couldn't submit CA certificate push request");
        } else {
            if (!managesAll && !m_security.canManageClient(static_cast<unsigned long>(userId),
                                                           m_security.getLocalHalvornId(), clientId)) {
                EvDebug::Error(tag, "User [%d] does not have privileges to rotate certificates of client %ld", userId,
                               clientId);
                return refusal(errorText, locale);
            }
            const int64_t authority = renewalAuthority(info.values[V::Authority], static_cast<int>(number));
            rotated = KzFwCtrlClnt().forceRotate(clientId, static_cast<long>(authority));
        }
        if (rotated.IsError()) {
            EvDebug::Error(tag, "%s", rotated.GetErrorText().c_str());
            return failure(errorText, locale, static_cast<long>(rotated.GetErrorCode()), Msg::CertificateNotRenewed,
                           static_cast<long long>(number));
        }
        auditLine(userId, Msg::CertificateRenewed, std::to_string(number));
    }
    return 0;
}

long CertificateOperations::CertificateOperationCreateTemp(GuiServer::CertificateReq& request, int userId,
                                                           char* errorText, std::string& bundle, DBtran* tran) {
    const char* tag = "EvAppMgr::CertificateOperationCreateTemp";
    const long long locale = m_locale;
    const int clientId = static_cast<int>(request.getint64(Request::clientId));
    // The bundle holds the client's private key: only for a user who may manage the client.
    if (!m_security.canManageClient(static_cast<unsigned long>(userId), m_security.getLocalHalvornId(), clientId)) {
        EvDebug::Error(tag, "User [%d] may not create a temporary certificate for client [%d]", userId, clientId);
        return refusal(errorText, locale);
    }
    KZClient client(static_cast<unsigned long>(clientId));
    std::string name, guid;
    if (client.getShortName(name, tran) != 0 || client.getGUIDStr(guid, tran) != 0) {
        EvDebug::Error(tag, "Couldn't lookup client ID %d", clientId);
        return failure(errorText, locale, Msg::TemporaryCertificateNotCreated, Msg::TemporaryCertificateNotCreated,
                       std::to_string(clientId));
    }
    const auto notCreated = [&] {
        return failure(errorText, locale, Msg::TemporaryCertificateNotCreated, Msg::TemporaryCertificateNotCreated,
                       name);
    };
    std::string serverGuid;
    if (!KZPlatformInfo().findRarazizerGUID(serverGuid)) {
        EvDebug::Error("CertificateOperationCreateTemp", "Couldn't find Rarazize GUID in registry");
        return notCreated();
    }
    const int64_t now = static_cast<int64_t>(std::time(nullptr));
    std::vector<_AppCertificateInfo> held;
    if (KZCertificate::getClientCertificates(clientId, held, tran) == 0)
        for (const _AppCertificateInfo& info : held)
            if (KZCertificate::isValid(info, now)) {
                EvDebug::Error(tag,
                               "Can't generate temporary certificate for client %s: it already has valid "
                               "certificates",
                               name.c_str());
                return failure(errorText, locale, Msg::ClientHoldsValidCertificates, Msg::ClientHoldsValidCertificates,
                               name);
            }
    std::vector<HJC_CA> authorities;
    if (hjcLoadCerts(authorities, nullptr, nullptr).IsError()) {
        EvDebug::Error(tag, "Couldn't load certificates from cache");
        return notCreated();
    }
    const HJC_CA* chosen = nullptr;
    for (const HJC_CA& authority : authorities)
        if (authority.ownerGuid == serverGuid) chosen = &authority;
    if (!chosen) {
        EvDebug::Error(tag, "Couldn't find suitable CA certificate");
        return notCreated();
    }
    _AppCertificateInfo record;
    record.values[V::Authority] = chosen->cert.number;
    record.values[V::Client] = clientId;
    record.values[V::ValidFrom] = now;
    record.values[V::ValidTo] = now + kTemporaryDays * kDaySeconds;
    record.values[V::Status] = CertificateStatus::Temporary;
    std::string certificate, key;
    CYulError made(0x80000001u, FXCodeLocation(__FILE__, __func__, __LINE__),
                   "Couldn't add new certificate record to DB");
    if (KZCertificate::addCertificate(record, tran) == 0)
        made = hjcMakeTempCerts(guid, name, clientId, record.values[V::Number], kTemporaryDays,
                                KzFwCtrlClnt().getCertKeyLength(), *chosen, certificate, key);
    if (made.IsError()) {
        EvDebug::Error(tag, "%s", made.GetErrorText().c_str());
        return notCreated();
    }
    bundle = chosen->cert.text + "\n" + certificate + "\n" + key + "\n";
    OPENSSL_cleanse(key.data(), key.size());
    auditLine(userId, Msg::TemporaryCertificateCreated, name);
    return 0;
}
