#include "security/encryption/EncryptionRequest.h"

#include "catalogue/messages/SecurityEncryption.h"
#include "platform/crypto/KzcBuiltInKeys.h"
#include "platform/db/DBtran.h"
#include "platform/event/EvExternal.h"
#include "platform/event/KZLastError.h"
#include "platform/log/EvDebug.h"

#include <openssl/crypto.h>

namespace encryption {

EvMessageContainer message(unsigned long id) {
    EvMessageContainer entry;
    entry.SetMessageID(static_cast<int>(id), true);
    return entry;
}

EncryptionRequest::EncryptionRequest(SecurityEncryptionHandlers& manager, LegacyCall& call)
    : m_manager(manager), m_call(call) {
    m_alert.setAlert(kClientAlert, nullptr);
    m_alert.setCondition(kChangeCondition);
    m_alert.setWhomId(static_cast<long>(call.userId()), nullptr);
}

void EncryptionRequest::readHeader(const char* value, unsigned length) {
    m_header = valueOf<ClientHeader>(value, length);
    m_headerGiven = true;
    m_properties.setClientId(m_header.clientId);
    m_alert.setHalvornId(static_cast<long>(m_header.halvornId), nullptr);
    m_alert.setClientId(static_cast<long>(m_header.clientId), nullptr);
}

bool EncryptionRequest::openPassPhrase(const char* value, unsigned length, std::string& passPhrase,
                                       const char* failureLine) {
    wipe(passPhrase);
    const bool opened =
        EvExternal(0).decryptAndPrepForStorage(m_call.info(), value, length, EvExternal::kText, passPhrase) == 1;
    if (opened && passPhrase.size() <= kPassPhraseLimit) return true;
    if (opened)
        EvDebug::Error(m_call.tag(), "A pass phrase of [%zu] characters is refused: at most [%zu] fit its buffer",
                       passPhrase.size(), kPassPhraseLimit);
    wipe(passPhrase);
    EvDebug::Error(m_call.tag(), "%s", failureLine);
    return fail(Msg::PassPhraseNotDecrypted);
}

bool EncryptionRequest::readKey(int (ClientProperties::*get)(KzcBucket&, void*), const char* getter, KzcBucket& value) {
    if (int rc = (m_properties.*get)(value, nullptr)) {
        EvDebug::Error(m_call.tag(), "ErrorCode [%d] returned from %s.", rc, getter);
        return fail(Msg::EncryptionPropertyNotStored);
    }
    return true;
}

bool EncryptionRequest::unlock(const KzcBucket& upf, const std::string& passPhrase, const UnlockFailures& failures,
                               KzcBucket& privateKey) {
    if (!Kzc::validatePassPhrase(upf, passPhrase)) {
        EvDebug::Error(m_call.tag(), "%s", failures.refusedLine);
        return fail(failures.refusedMessage);
    }
    try {
        privateKey = Kzc::decryptRSAPriKey(upf, passPhrase);
    } catch (const KzException& e) {
        EvDebug::Error(m_call.tag(), failures.failedFormat, e.getMessage());
        return fail(failures.failedMessage);
    }
    return true;
}

bool EncryptionRequest::fail(unsigned long messageId) {
    m_call.fail(messageId);
    return false;
}

bool EncryptionRequest::refused() {
    m_call.abandon();
    return false;
}

void EncryptionRequest::sendAlert() {
    if (!m_alert.getMsgString().empty())
        m_alert.setComment(m_alert.getMsgString());
    else if (m_alert.getEventMsgCount() == 0)
        return;
    m_alert.sendAlert(0, 0, 0);
}

void EncryptionRequest::startAudit(int operation) {
    m_audit.clear();
    m_audit.setGUIAuditOperation(operation, static_cast<int>(m_call.userId()));
    char name[1024] = {};
    EvExternal(0).getClientName(static_cast<int>(m_header.clientId), name);
    EvMessageContainer client = message(kClientNameParam);
    client << name;
    m_audit.addGUIAuditParam(client, 0, 0, nullptr, nullptr);
}

int writeTogether(const char* tag, const std::function<int()>& write) {
    DBtran tran(false);
    if (long rc = tran.startTran()) {
        EvDebug::Error(tag, "ErrorCode [%ld] returned from startTran: %s", rc, tran.errorText().c_str());
        return 0;
    }
    const int result = write();
    if (result != 1) {
        tran.rollbackTran();
        return result;
    }
    if (long rc = tran.commitTran()) {
        EvDebug::Error(tag, "ErrorCode [%ld] returned from commitTran: %s", rc, tran.errorText().c_str());
        return 0;
    }
    return 1;
}

namespace {

const std::string& builtInKey(KzcBuiltInKeys& keys, bool bpf) {
    if (!keys.load()) throw KzException("The built-in keys cannot be read");
    return bpf ? keys.bpfKey() : keys.sfKey();
}

}  // namespace

KzcBucket openWithBuiltInKey(const KzcBucket& copy, bool bpf) {
    KzcBuiltInKeys keys;
    return Kzc::decryptRSAPriKey(copy, builtInKey(keys, bpf));
}

KzcBucket protectWithBuiltInKey(const KzcBucket& privateKey, bool bpf) {
    KzcBuiltInKeys keys;
    return Kzc::encryptRSAPriKey(privateKey, builtInKey(keys, bpf));
}

void wipe(std::string& secret) {
    OPENSSL_cleanse(secret.data(), secret.size());
    secret.clear();
}

}  // namespace encryption
