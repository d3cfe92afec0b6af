// Pass phrases: a new pass phrase for a client's UPF copy, written with the
// public key in one transaction, and a pass phrase exported to another
// client's event manager, protected with that client's network password.

#include "catalogue/items/ClientPropertyRequest.h"
#include "catalogue/items/ClientPurposeLists.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Encryption.h"
#include "catalogue/messages/SecurityEncryption.h"
#include "framework/ClientReplyReader.h"
#include "framework/RightsChecks.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/services/KzdSession.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/event/KZLastError.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "platform/net/EvReturnData.h"
#include "platform/net/EvSocket.h"
#include "security/encryption/EncryptionRequest.h"

#include <openssl/crypto.h>

#include <cstring>
#include <vector>

using namespace encryption;

namespace {

constexpr const char* kChangeTag = "EvAppMgr::onMsgSetClientPassPhrase";
constexpr const char* kExportTag = "EvAppMgr::onMsgSetExportPassPhrase";
constexpr const char* kSendTag = "EvAppMgr::sendExportRequestToEvMgrC";
constexpr auto kSetClientPassPhrase = LegacyFrame<NoRecord>::tagged(kChangeTag).checksSession();
constexpr auto kSetExportPassPhrase = LegacyFrame<NoRecord>::tagged(kExportTag).checksSession();

constexpr int kRefused = 100;
constexpr int kChangeAudit = 0x54000093, kExportAudit = 0x54000094;
constexpr int kKeyBits = 2048;
// The export record: source client, its name, the protected pass phrase.
constexpr unsigned long kExportMessage = 7181;
constexpr size_t kNameOffset = 4, kNameSize = 1024, kTextOffset = 1028, kRecordSize = 4104, kTextLimit = 3072;
constexpr size_t kHostNameSize = 1024;

// What both requests share: the walk, the pass phrases and the completion.
class PassPhraseRequest : public EncryptionRequest {
public:
    PassPhraseRequest(SecurityEncryptionHandlers& manager, LegacyCall& call, int auditOperation)
        : EncryptionRequest(manager, call), m_auditOperation(auditOperation) {}
    ~PassPhraseRequest() override { wipe(m_passPhrase); }

    void run() {
        unsigned id = 0, length = 0;
        for (char* item = m_call.firstItem(&id, &length); item; item = m_call.nextItem(&id, &length))
            if (!apply(id, item, length)) return;
        sendAlert();
        m_call.answerStatus(1, std::string());
        if (!m_carriedOut) return;  // no change, no record of one
        startAudit(m_auditOperation);
        m_audit.guiAudit(0);
    }

protected:
    // An item of the request's own; false when the request ends.
    virtual bool applyOwn(uint32_t id, const char* value, unsigned length) = 0;
    virtual bool complete() const = 0;
    virtual bool carryOut() = 0;

    bool openPassPhrase(const char* value, unsigned length, std::string& passPhrase, const char* line) {
        if (!EncryptionRequest::openPassPhrase(value, length, passPhrase,
                                               "failed to decrypt passPhrase recvd from gui"))
            return false;
        EvDebug::DebugLvl(m_call.tag(), 7, "%s", line);
        return true;
    }

    std::string m_passPhrase;

private:
    bool apply(uint32_t id, const char* value, unsigned length) {
        if (id == itemId(Item::ClientHeader)) {
            readHeader(value, length);
            return true;
        }
        if (id != itemId(Item::End)) return applyOwn(id, value, length);
        EvDebug::DebugLvl(m_call.tag(), 7, "%s", "recvd END_ITEM");
        if (!m_headerGiven || !complete()) {
            EvDebug::Error(m_call.tag(), "%s", "All data not received for request.");
            return fail(Msg::EncryptionRequestIncomplete);
        }
        m_carriedOut = carryOut();
        return m_carriedOut;
    }

    int m_auditOperation;
    bool m_carriedOut = false;
};

class PassPhraseChange : public PassPhraseRequest {
public:
    PassPhraseChange(SecurityEncryptionHandlers& manager, LegacyCall& call)
        : PassPhraseRequest(manager, call, kChangeAudit) {}
    ~PassPhraseChange() override { wipe(m_oldPassPhrase); }

private:
    bool applyOwn(uint32_t id, const char* value, unsigned length) override {
        if (id == itemId(Item::PassPhrase)) {
            m_newGiven = openPassPhrase(value, length, m_passPhrase, "recvd passPhrase");
            return m_newGiven;
        }
        if (id == itemId(Item::OldPassPhrase)) {
            m_oldGiven = openPassPhrase(value, length, m_oldPassPhrase, "recvd oldPassPhrase");
            return m_oldGiven;
        }
        return true;
    }

    bool complete() const override { return m_newGiven && m_oldGiven; }

    bool carryOut() override {
        KzcBucket publicKey, bpf, upf, privateKey;
        if (!readKey(&ClientProperties::getRSAPubKey, "getRSAPubKey", publicKey) ||
            !readKey(&ClientProperties::getRSAPriKeyBPF, "getRSAPriKeyBPF", bpf) ||
            !readKey(&ClientProperties::getRSAPriKeyUPF, "getRSAPriKeyUPF", upf))
            return false;
        if (!bpf.empty()) {
            try {
                privateKey = openWithBuiltInKey(bpf, true);
            } catch (const KzException& e) {
                EvDebug::Error(kChangeTag, "Exception from Kzc::decryptRSAPriKey: %s", e.getMessage());
                return fail(Msg::PrivateKeyNotDecrypted);
            }
        }
        // The UPF copy's key takes the place of the BPF copy's.
        if (!upf.empty() && !unlock(upf, m_oldPassPhrase,
                                    {"Invalid oldPassPhrase.", Msg::OldPassPhraseInvalid,
                                     "Exception from Kzc::decryptRSAPriKey; %s", Msg::OldPassPhraseInvalid},
                                    privateKey))
            return false;
        if ((publicKey.empty() || privateKey.empty()) && !newPair(publicKey, privateKey)) return false;
        KzcBucket newCopy;
        try {
            newCopy = Kzc::encryptRSAPriKey(privateKey, m_passPhrase);
        } catch (const KzException& e) {
            EvDebug::Error(kChangeTag, "Exception from Kzc::encryptRSAPriKey in 2g: %s", e.getMessage());
            return fail(Msg::PrivateKeyNotEncrypted);
        }
        const int written = writeTogether(m_call.transaction(), kChangeTag, [&] {
            const int rc = m_manager.setRSAPriKeyUPF(m_call.info(), m_alert, m_properties, newCopy);
            return rc == 1 ? m_manager.setRSAPubKey(m_call.info(), m_alert, m_properties, publicKey) : rc;
        });
        if (written == kRefused) return refused();
        return written == 1 || fail(Msg::EncryptionPropertyNotStored);
    }

    // A pair only for a client without either key: one key without the
    // other is answered and nothing is replaced, as the copies made with
    // the stored key would lose it.
    bool newPair(KzcBucket& publicKey, KzcBucket& privateKey) {
        if (!publicKey.empty() || !privateKey.empty()) {
            EvDebug::Error(kChangeTag, "%s", "RSAPubKey and RSAPriKey are out of sync.");
            m_call.event().CriticalEvent(Msg::KeysOutOfSync, 0, 0);
            return fail(Msg::KeysOutOfSync);
        }
        try {
            Kzc::generateRSAPair(kKeyBits, publicKey, privateKey, false);
        } catch (const KzException& e) {
            EvDebug::Error(kChangeTag, "Exception from Kzc::generateRSAPair: %s", e.getMessage());
            return fail(Msg::KeyPairNotGenerated);
        }
        return true;
    }

    std::string m_oldPassPhrase;
    bool m_newGiven = false, m_oldGiven = false;
};

class PassPhraseExport : public PassPhraseRequest {
public:
    PassPhraseExport(SecurityEncryptionHandlers& manager, LegacyCall& call)
        : PassPhraseRequest(manager, call, kExportAudit) {}

private:
    bool applyOwn(uint32_t id, const char* value, unsigned length) override {
        if (id == itemId(Item::SourceClient)) {
            m_destination = valueOf<uint32_t>(value, length);
            m_destinationGiven = true;
        } else if (id == itemId(Item::PassPhrase)) {
            m_passPhraseGiven = openPassPhrase(value, length, m_passPhrase, "recvd passPhrase");
            return m_passPhraseGiven;
        }
        return true;
    }

    bool complete() const override { return m_destinationGiven && m_passPhraseGiven; }

    bool carryOut() override {
        if (!allowed()) return refused();
        const int destination = static_cast<int>(m_destination);
        std::string password;
        const int rc = KZClient(m_destination).getPassword(password);
        if (rc != 0) {
            wipe(password);
            EvDebug::Error(kExportTag, "Failed to retrieve network password for destination client [%d].", destination);
            return fail(Msg::DestinationPasswordNotRead);
        }
        std::string text;
        const bool prepared = prepare(password, text);
        wipe(password);
        if (!prepared) return fail(Msg::PassPhraseNotPrepared);
        char hostName[kHostNameSize] = {};
        int error = 0;
        EvExternal(0).getClientNetHostName(destination, hostName, &error);
        const bool sent = error == 0 && m_manager.sendExportRequestToEvMgrC(destination, hostName,
                                                                            static_cast<int>(m_header.clientId), text);
        wipe(text);
        if (error != 0)
            EvDebug::Error(kExportTag, "Unable to retrieve hostname for destination client [%d]", destination);
        if (sent) return true;
        m_call.event() << hostName;
        m_call.fail(m_call.event().evPrintf(Msg::PassPhraseNotSent));
        return false;
    }

    // The source client's settings may be changed and the destination managed.
    bool allowed() {
        if (appTypeSetSecurityCheck(m_call.info(), &m_alert, kExportTag, "Client Encryption Pass Phrase", nullptr) != 1)
            return false;
        EvAlertEx destination;
        destination.setAlert(kClientAlert, nullptr);
        destination.setCondition(kChangeCondition);
        destination.setWhomId(static_cast<long>(m_call.userId()), nullptr);
        destination.setHalvornId(static_cast<long>(m_header.halvornId), nullptr);
        destination.setClientId(static_cast<long>(m_destination), nullptr);
        return clientSetSecurityCheck(m_call.info(), &destination, kExportTag, "Export Encryption Pass Phrase") == 1;
    }

    // The pass phrase with its NUL, protected with the password, as text.
    bool prepare(const std::string& password, std::string& text) {
        try {
            const KzcBucket clear(m_passPhrase.c_str(), m_passPhrase.size() + 1);
            text = Kzc::scrambleToHex(Kzc::netEncrypt(clear, password));
        } catch (const KzException& e) {
            EvDebug::Error(kExportTag, "Failed to prepare pass-phrase for transit: %s", e.getMessage());
            return false;
        }
        if (text.size() <= kTextLimit) return true;
        EvDebug::Error(kExportTag,
                       "Failed to prepare pass-phrase for transit: its text of [%zu] characters does not fit the "
                       "record's [%zu]",
                       text.size(), kTextLimit);
        wipe(text);
        return false;
    }

    uint32_t m_destination = 0;
    bool m_destinationGiven = false, m_passPhraseGiven = false;
};

}  // namespace

void SecurityEncryptionHandlers::onMsgSetClientPassPhrase(MessageInfo* info) {
    runLegacyFrame(*this, kSetClientPassPhrase, info, [&](LegacyCall& call, const NoRecord&) {
        PassPhraseChange(*this, call).run();
        return 0L;
    });
}

void SecurityEncryptionHandlers::onMsgSetExportPassPhrase(MessageInfo* info) {
    runLegacyFrame(*this, kSetExportPassPhrase, info, [&](LegacyCall& call, const NoRecord&) {
        PassPhraseExport(*this, call).run();
        return 0L;
    });
}

bool SecurityEncryptionHandlers::sendExportRequestToEvMgrC(int destinationClient, char* hostName, int sourceClient,
                                                           std::string& text) {
    if (text.size() > kTextLimit) {
        EvDebug::Error(kSendTag, "A text of [%zu] characters does not fit the export record", text.size());
        return false;
    }
    EvExternal names(0);
    char service[kHostNameSize] = {}, sourceName[kNameSize] = {};
    names.getEvMgrcMangledName(destinationClient, service);
    names.getClientNetHostName(destinationClient, EvExternal::NameBuffer(hostName, kHostNameSize));
    names.getClientName(sourceClient, sourceName);
    std::vector<char> record(kRecordSize, '\0');
    const auto source = static_cast<uint32_t>(sourceClient);
    std::memcpy(record.data(), &source, sizeof source);
    std::memcpy(record.data() + kNameOffset, sourceName, strnlen(sourceName, kNameSize - 1));
    std::memcpy(record.data() + kTextOffset, text.data(), text.size());
    const unsigned long length = text.size() + 1032;
    bool sent = false;
    CKzNetwork network;
    if (ShouldTalkToKZD(static_cast<unsigned long>(destinationClient))) {
        if (AttemptSessionAttach(network, static_cast<unsigned long>(destinationClient)) != 1) {
            EvDebug::Error(kSendTag, "%s", "AttemptSessionAttach Failed");
        } else {
            EvReturnData sender;
            sender.InitKZSessionCallback(KZSessionCallbackImpl);
            sender.setKZSession(&network);
            sent = sender.SendThroughKzsession(kExportMessage, record.data(), length) == 1;
            if (!sent) EvDebug::Error(kSendTag, "%s", "SendThroughKzsession Failed");
        }
    } else if (EvSocket::setupConnection(network, service, "EvMgrC", "VoVizU", 2) == 1) {
        sent = EvSocket::sendMessage(network, kExportMessage, record.data(), length) == 1;
        EvSocket::closeConnection(network);
    }
    OPENSSL_cleanse(record.data(), record.size());
    return sent;
}
