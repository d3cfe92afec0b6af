#pragma once
// What the client encryption requests share: the client header, the alert of
// the change, the pass phrases and the key material written whole.

#include "framework/LegacyFrame.h"
#include "platform/crypto/Kzc.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvGuiAudit.h"
#include "security/encryption/SecurityEncryptionHandlers.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

namespace encryption {

constexpr long kClientAlert = 3020, kChangeCondition = 7;
constexpr unsigned long kClientNameParam = 0x550000CA;
// A pass phrase's buffer: 4,104 bytes, so at most 4,103 characters.
constexpr size_t kPassPhraseLimit = 4103;

struct ClientHeader {
    uint32_t halvornId = 0, clientId = 0;
};

// The first bytes of an item value, missing ones 0.
template <class T>
T valueOf(const char* value, unsigned length) {
    T out{};
    std::memcpy(&out, value, std::min<size_t>(length, sizeof out));
    return out;
}

// The message of `id` with no arguments, for an audit parameter.
EvMessageContainer message(unsigned long id);

// One request: the walk's state shared by the encryption requests.
class EncryptionRequest {
public:
    EncryptionRequest(SecurityEncryptionHandlers& manager, LegacyCall& call);
    virtual ~EncryptionRequest() = default;
    EncryptionRequest(const EncryptionRequest&) = delete;
    EncryptionRequest& operator=(const EncryptionRequest&) = delete;

protected:
    // Item 8506: the client whose properties are read and written.
    void readHeader(const char* value, unsigned length);
    // A pass phrase item opened into `passPhrase` (at most 4,103 characters);
    // false, after `failureLine` and the failure Msg::PassPhraseNotDecrypted, when it does not.
    bool openPassPhrase(const char* value, unsigned length, std::string& passPhrase, const char* failureLine);
    // A stored key or copy; a read error answers Msg::EncryptionPropertyNotStored and changes
    // nothing: the key material stays as stored.
    bool readKey(int (ClientProperties::*get)(KzcBucket&, void*), const char* getter, KzcBucket& value);
    // The clear private key of the UPF copy, which `passPhrase` must open:
    // refused, `refusedLine` and the failure `refusedMessage`; opened but not
    // decrypted, `failedFormat` with the exception's text and `failedMessage`.
    struct UnlockFailures {
        const char* refusedLine;
        unsigned long refusedMessage;
        const char* failedFormat;
        unsigned long failedMessage;
    };
    bool unlock(const KzcBucket& upf, const std::string& passPhrase, const UnlockFailures& failures,
                KzcBucket& privateKey);
    // The failure answer of `messageId`; false, to end the request.
    bool fail(unsigned long messageId);
    // The request ended by a setter's refused right, which answered.
    bool refused();
    // The alert when it holds comments or event messages.
    void sendAlert();
    // The audit record of `operation` by the caller, starting with the client's name.
    void startAudit(int operation);

    SecurityEncryptionHandlers& m_manager;
    LegacyCall& m_call;
    EvAlertEx m_alert;
    EvGuiAudit m_audit{nullptr};
    ClientProperties m_properties{0};
    ClientHeader m_header;
    bool m_headerGiven = false;
};

// Runs `write` (the key material's setters in turn, each answering 1 when
// done) in one transaction, committed only when every one answered 1: the
// result of the first that did not, else 1, or 0 when the transaction failed.
int writeTogether(const char* tag, const std::function<int()>& write);

// The clear private key of a copy, or the copy of a clear key, under a
// built-in key (`bpf`: the BPF key, else the SF key). Failures throw KzException.
KzcBucket openWithBuiltInKey(const KzcBucket& copy, bool bpf);
KzcBucket protectWithBuiltInKey(const KzcBucket& privateKey, bool bpf);

// Wipes a text holding a secret.
void wipe(std::string& secret);

}  // namespace encryption
