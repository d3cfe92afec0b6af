// The client encryption settings. The setters are rows of one table; the key
// material (the protected copies and the public key) is written in one
// transaction, so that copies out of step with each other or with the public
// key are never stored. The flags are written after it, each on its own.

#include "catalogue/items/Browse.h"
#include "catalogue/items/ClientPropertyRequest.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Encryption.h"
#include "catalogue/messages/SecurityEncryption.h"
#include "framework/RightsChecks.h"
#include "platform/event/KZLastError.h"
#include "platform/log/EvDebug.h"
#include "security/encryption/EncryptionRequest.h"

#include <type_traits>

using namespace encryption;

namespace {

constexpr const char* kTag = "EvAppMgr::onMsgSetClientEncryptionProps";
constexpr auto kSetClientEncryptionProps = LegacyFrame<NoRecord>::tagged(kTag).checksSession();

constexpr int kRefused = 100;
constexpr int kEncryptionAudit = 0x54000092;
// New pairs: 1,024 bits is below today's minimum.
constexpr int kKeyBits = 2048;
constexpr uint32_t kEncryptionOn = 1, kKeysPresent = 2, kSynthFull = 4;
constexpr int kRegular = 0, kWithPassPhrase = 1;
constexpr unsigned long kEncryptionComment = 0x5300011E, kRestoreComment = 0x53000062, kDrToolComment = 0x53000063,
                        kSynthFullComment = 0x53000064, kCipherComment = 0x53000065, kKeyLengthComment = 0x53000066;
constexpr int kKeyLengthAudit = 0x55000121;

const char* const kDrToolSelections[] = {"via Media Password", "via Pass Phrase", "no Access"};
const char* const kCipherNames[] = {"None",    "Old Blowfish", "Blowfish", "AES", "Serpent",
                                    "TwoFish", "3-DES",        "DES",      "GOST"};

// A value without a text shows as its number.
template <size_t N>
std::string nameOf(const char* const (&names)[N], int value) {
    return value >= 0 && static_cast<size_t>(value) < N ? names[value] : std::to_string(value);
}

const char* onOff(bool on) { return on ? "ON" : "OFF"; }

// A change of one setting: the value written, the one stored before and,
// for the SF copy, whether synthetic fulls keep it.
template <class T>
struct Change {
    const T& now;
    const T& before;
    bool synthFull;
};

template <class T>
using Input = std::conditional_t<std::is_same_v<T, KzcBucket>, const KzcBucket&, T>;

// One setter: the property's getter and writer (and one written before it
// on a change), the rights check's operation text, the alert comment and the
// audit message of a change (none when null).
template <class T>
struct Setting {
    const char* tag;
    int (ClientProperties::*get)(T&, void*);
    const char* getter;
    int (ClientProperties::*put)(Input<T>, void*);
    const char* writer;
    const char* operation;
    void (*comment)(EvAlertEx&, const Change<T>&) = nullptr;
    int (*audit)(const Change<T>&) = nullptr;
    int (ClientProperties::*putFirst)(int, void*) = nullptr;
    const char* firstWriter = nullptr;
    int (*firstValue)(const T&) = nullptr;
};

void comment(EvAlertEx& alert, unsigned long id, const std::string& now, const std::string& before) {
    alert.SetComments(id);
    alert << now << before;
}

const Setting<bool> kEncryption{
    "setEncryption",
    &ClientProperties::getClientEncryption,
    "getClientEncryption",
    &ClientProperties::setClientEncryption,
    "setClientEncryption",
    "Client Encryption Setting",
    [](EvAlertEx& alert, const Change<bool>& c) { comment(alert, kEncryptionComment, onOff(c.now), onOff(c.before)); },
    [](const Change<bool>& c) { return c.now ? 0x55000118 : 0x55000119; },
    &ClientProperties::setClientEncryptionSettings,
    "setClientEncryptionSettings",
    [](const bool& on) { return on ? 1 : 2; }};

const Setting<int> kRestoreAccess{"setRestoreAccess",
                                  &ClientProperties::getRestoreAccessFlag,
                                  "getRestoreAccessFlag",
                                  &ClientProperties::setRestoreAccessFlag,
                                  "setRestoreAccessFlag",
                                  "Client Encryption Restore Access",
                                  [](EvAlertEx& alert, const Change<int>& c) {
                                      auto text = [](int access) {
                                          return access != 0 ? "with pass phrase" : "regular";
                                      };
                                      comment(alert, kRestoreComment, text(c.now), text(c.before));
                                  },
                                  [](const Change<int>& c) { return c.now != 0 ? 0x5500011A : 0x5500011B; }};

const Setting<int> kDrToolAccess{"setDrToolAccess",
                                 &ClientProperties::getDrToolAccessFlag,
                                 "getDrToolAccessFlag",
                                 &ClientProperties::setDrToolAccessFlag,
                                 "setDrToolAccessFlag",
                                 "Client Encryption DRTool Access",
                                 [](EvAlertEx& alert, const Change<int>& c) {
                                     comment(alert, kDrToolComment, nameOf(kDrToolSelections, c.now),
                                             nameOf(kDrToolSelections, c.before));
                                 },
                                 [](const Change<int>& c) {
                                     return c.now == 2 ? 0x5500011E : c.now == 1 ? 0x5500011D : 0x5500011C;
                                 }};

const Setting<KzcBucket> kPublicKey{"setrsaPubKey", &ClientProperties::getRSAPubKey,
                                    "getRSAPubKey", &ClientProperties::setRSAPubKey,
                                    "setRSAPubKey", "Client Encryption RSAPubKey"};
const Setting<KzcBucket> kBpfCopy{"setRSAPriKeyBPF", &ClientProperties::getRSAPriKeyBPF,
                                  "getRSAPriKeyBPF", &ClientProperties::setRSAPriKeyBPF,
                                  "setRSAPriKeyBPF", "Client Encryption RSAPriKeyBPF"};
const Setting<KzcBucket> kUpfCopy{"setRSAPriKeyUPF", &ClientProperties::getRSAPriKeyUPF,
                                  "getRSAPriKeyUPF", &ClientProperties::setRSAPriKeyUPF,
                                  "setRSAPriKeyUPF", "Client Encryption RSAPriKeyUPF"};

// The SF copy's comment and audit message tell when its presence changes.
bool presenceChanges(const Change<KzcBucket>& c) { return c.before.empty() == c.synthFull; }

const Setting<KzcBucket> kSfCopy{
    "setRSAPriKeySF",
    &ClientProperties::getRSAPriKeySF,
    "getRSAPriKeySF",
    &ClientProperties::setRSAPriKeySF,
    "setRSAPriKeySF",
    "Client Encryption RSAPriKeySF",
    [](EvAlertEx& alert, const Change<KzcBucket>& c) {
        if (presenceChanges(c)) comment(alert, kSynthFullComment, onOff(c.synthFull), onOff(!c.synthFull));
    },
    [](const Change<KzcBucket>& c) { return presenceChanges(c) ? (c.synthFull ? 0x5500011F : 0x55000120) : 0; }};

int readFailed(const char* tag, int rc, const char* getter) {
    EvDebug::Error(tag, "ErrorCode [%d] returned from %s.", rc, getter);
    return 0;
}

int writeFailed(const char* tag, int rc, const char* writer) {
    EvDebug::Error(tag, "ErrorCode [%d] returned from %s.", rc, writer);
    return 0;
}

// Key material reads back as written, or the write counts as failed (a
// value longer than its field would be cut).
bool storedAsWritten(ClientProperties& properties, const Setting<KzcBucket>& setting, const KzcBucket& written) {
    unsigned long clientId = 0;
    properties.getClientId(clientId);
    ClientProperties stored(clientId);
    KzcBucket readBack;
    return (stored.*setting.get)(readBack, nullptr) == 0 && readBack == written;
}

// The setter pattern: read, skip an unchanged value, ask the right, write,
// comment and audit.
template <class T>
int applySetting(SecurityEncryptionHandlers& manager, MessageInfo* info, EvAlertEx& alert, ClientProperties& properties,
                 const Setting<T>& setting, const T& wanted, int* auditMessage, bool synthFull = false) {
    if (auditMessage) *auditMessage = 0;
    T stored{};
    if (int rc = (properties.*setting.get)(stored, nullptr)) return readFailed(setting.tag, rc, setting.getter);
    if (stored == wanted) return 1;
    if (appTypeSetSecurityCheck(info, &alert, setting.tag, setting.operation, nullptr) != 1) return kRefused;
    if (setting.putFirst)
        if (int rc = (properties.*setting.putFirst)(setting.firstValue(wanted), nullptr))
            return writeFailed(setting.tag, rc, setting.firstWriter);
    if (int rc = (properties.*setting.put)(wanted, nullptr)) return writeFailed(setting.tag, rc, setting.writer);
    if constexpr (std::is_same_v<T, KzcBucket>)
        if (!storedAsWritten(properties, setting, wanted))
            return writeFailed(setting.tag, kEntityBadValue, setting.writer);
    const Change<T> change{wanted, stored, synthFull};
    if (setting.comment) setting.comment(alert, change);
    if (auditMessage && setting.audit) *auditMessage = setting.audit(change);
    return 1;
}

// One request: the received settings and the pass phrase.
class ClientEncryption : public EncryptionRequest {
public:
    using EncryptionRequest::EncryptionRequest;
    ~ClientEncryption() override { wipe(m_passPhrase); }

    void run() {
        unsigned id = 0, length = 0;
        for (char* item = m_call.firstItem(&id, &length); item; item = m_call.nextItem(&id, &length))
            if (!apply(id, item, length)) return;
        if (m_audit.numParam() > 1) m_audit.guiAudit(0);
        sendAlert();
        m_call.answerStatus(1, std::string());
    }

private:
    // False when the request ends.
    bool apply(uint32_t id, const char* value, unsigned length) {
        if (id == itemId(Item::ClientHeader)) {
            readHeader(value, length);
        } else if (id == itemId(Item::EncryptionFlags)) {
            const auto flags = valueOf<uint32_t>(value, length);
            m_flagsGiven = true;
            m_encryption = (flags & kEncryptionOn) != 0;
            m_synthFull = (flags & kSynthFull) != 0;
            EvDebug::DebugLvl(kTag, 7, "received encryption = [%d]", m_encryption ? 1 : 0);
            EvDebug::DebugLvl(kTag, 7, "received rsaKeysPresent = [%d]", (flags & kKeysPresent) != 0 ? 1 : 0);
            EvDebug::DebugLvl(kTag, 7, "received synthFull = [%d]", m_synthFull ? 1 : 0);
        } else if (id == itemId(Item::RestoreAccess)) {
            m_restoreGiven = true;
            m_restoreAccess = valueOf<int32_t>(value, length);
            EvDebug::DebugLvl(kTag, 7, "received restoreAccess = [%d]", m_restoreAccess);
        } else if (id == itemId(Item::DrToolAccess)) {
            m_drToolGiven = true;
            m_drToolAccess = valueOf<int32_t>(value, length);
            EvDebug::DebugLvl(kTag, 7, "received drToolAccess = [%d]", m_drToolAccess);
        } else if (id == itemId(Item::PassPhrase)) {
            if (!openPassPhrase(value, length, m_passPhrase, "failed to decrypt passPhrase received from gui"))
                return false;
            EvDebug::DebugLvl(kTag, 7, "%s", "received passPhrase");
        } else if (id == itemId(Item::CipherSettings)) {
            const auto settings = valueOf<CipherSettings>(value, length);
            m_cipherGiven = true;
            m_cipher = static_cast<int>(settings.cipher);
            m_keyLength = static_cast<int>(settings.keyLength);
            EvDebug::DebugLvl(kTag, 7, "received cipher [%d] and key len = [%lu]", m_cipher,
                              static_cast<unsigned long>(settings.keyLength));
        } else if (id == itemId(Item::End)) {
            EvDebug::DebugLvl(kTag, 7, "%s", "received END_ITEM");
            return carryOut();
        }
        return true;
    }

    bool carryOut() {
        if (!m_headerGiven || !m_flagsGiven || !m_restoreGiven || !m_drToolGiven) {
            EvDebug::Error(kTag, "%s", "All data not received for request.");
            return fail(Msg::EncryptionRequestIncomplete);
        }
        if (m_audit.numParam() == 0) startAudit(kEncryptionAudit);
        if (!m_encryption) return set(&SecurityEncryptionHandlers::setEncryption, false);
        return switchOn();
    }

    // Calls one of the manager's setters, then settles its result with the
    // audit message the setter wrote.
    template <class Setter, class T>
    bool set(Setter setter, T value) {
        int auditMessage = 0;
        const int result = (m_manager.*setter)(info(), m_alert, m_properties, value, auditMessage);
        return settled(result, auditMessage);
    }

    // Whether the request goes on after a setter's result; the audit message
    // of its change becomes a parameter.
    bool settled(int result, int auditMessage) {
        if (result == kRefused) return refused();
        if (result != 1) return fail(Msg::EncryptionPropertyNotStored);
        if (auditMessage) m_audit.addGUIAuditParam(message(auditMessage), 0, 0, nullptr, nullptr);
        return true;
    }

    bool switchOn() {
        int restore = m_restoreAccess, drTool = m_drToolAccess;
        bool synthFull = m_synthFull;
        if (restore == kWithPassPhrase && drTool == kRegular) {
            EvDebug::Error(kTag, "%s",
                           "Wrong combination of encryption parameters received from GUI: "
                           "restoreAccess==ENC_RESTORE_PASSPHRASE and drToolAccess==ENC_DRTOOL_REGULAR");
            restore = kRegular;
        }
        if (restore == kRegular && synthFull) {
            EvDebug::Error(kTag, "%s",
                           "Wrong combination of encryption parameters received from GUI: "
                           "restoreAccess=ENC_RESTORE_REGULAR and synthFull==TRUE.");
            synthFull = false;
        }
        KzcBucket publicKey, privateKey, upf;
        if (!readKeys(publicKey, privateKey, upf)) return false;
        if (publicKey.empty() || (privateKey.empty() && upf.empty()))
            EvDebug::Error(kTag, "%s",
                           "Encryption logic error: either rsaPubKey==NULL or rsaPriKey==rsaPriKeyEnc==NULL");
        const bool regular = restore == kRegular || drTool == kRegular;
        const bool withPassPhrase = restore == kWithPassPhrase || drTool == kWithPassPhrase;
        if (privateKey.empty() && (regular || synthFull) &&
            !unlock(upf, m_passPhrase,
                    {"Can't unlock rsaPriKeyEnc: Missing or invalid pass-phrase.", Msg::PassPhraseDoesNotUnlockKey,
                     "Failed to decrypt rsaPriKeyEnc: %s", Msg::PrivateKeyNotDecrypted},
                    privateKey))
            return false;
        if (withPassPhrase && upf.empty()) {
            if (m_passPhrase.empty()) {
                EvDebug::Error(kTag, "%s",
                               "Must provide a passPhrase for case in which (restoreAccess==ENC_RESTORE_PASSPHRASE "
                               "|| drToolAccess==ENC_DRTOOL_PASSPHRASE) && rsaPriKeyUPF==NULL");
                return fail(Msg::PassPhraseNeeded);
            }
            if (!protect(privateKey, "2g", upf,
                         [&](const KzcBucket& key) { return Kzc::encryptRSAPriKey(key, m_passPhrase); }))
                return false;
        }
        KzcBucket bpfCopy, sfCopy;
        if (regular && !protectBuiltIn(privateKey, "2h", bpfCopy, true)) return false;
        if (synthFull && !protectBuiltIn(privateKey, "2j", sfCopy, false)) return false;

        int sfAudit = 0;
        const int written = writeTogether(m_call.transaction(), kTag, [&] {
            const KzcBucket none;
            int rc = regular ? store(kBpfCopy, bpfCopy) : 1;
            if (rc == 1 && withPassPhrase) {
                if (upf.empty())
                    EvDebug::Error(kTag, "%s", "Encryption logic error: rsaPriKeyEnc must be non-empty at this time.");
                rc = store(kUpfCopy, upf);
            }
            if (rc == 1 && synthFull)
                rc = m_manager.setRSAPriKeySF(info(), m_alert, m_properties, sfCopy, sfAudit, true);
            if (rc == 1 && !regular) {
                EvDebug::Debug(kTag, "Clearing rsaPriKeyBPF for client %d", clientNumber());
                rc = store(kBpfCopy, none);
            }
            if (rc == 1 && !withPassPhrase) {
                EvDebug::Debug(kTag, "Clearing rsaPriKeyUPF for client %d", clientNumber());
                rc = store(kUpfCopy, none);
            }
            if (rc == 1 && !synthFull) {
                EvDebug::Debug(kTag, "Clearing rsaPriKeySF for client %d", clientNumber());
                KzcBucket empty;
                rc = m_manager.setRSAPriKeySF(info(), m_alert, m_properties, empty, sfAudit, false);
            }
            return rc == 1 ? store(kPublicKey, publicKey) : rc;
        });
        if (!settled(written, sfAudit)) return false;

        if (!set(&SecurityEncryptionHandlers::setEncryption, true) ||
            !set(&SecurityEncryptionHandlers::setRestoreAccess, restore) ||
            !set(&SecurityEncryptionHandlers::setDrToolAccess, drTool))
            return false;
        return !m_cipherGiven || cipherAndKeyLength();
    }

    // The stored key material: a new pair when the public key was read and
    // none is stored, else the clear private key of the BPF or SF copy.
    bool readKeys(KzcBucket& publicKey, KzcBucket& privateKey, KzcBucket& upf) {
        if (!readKey(kPublicKey.get, kPublicKey.getter, publicKey)) return false;
        if (publicKey.empty()) {
            EvDebug::DebugLvl(kTag, 7, "Generating new RSA keys for client %d", clientNumber());
            try {
                Kzc::generateRSAPair(kKeyBits, publicKey, privateKey, false);
            } catch (const KzException& e) {
                EvDebug::Error(kTag, "Exception from Kzc::generateRSAPair: %s", e.getMessage());
                return fail(Msg::KeyPairNotGenerated);
            }
            return true;
        }
        KzcBucket bpf, sf;
        if (!readKey(kBpfCopy.get, kBpfCopy.getter, bpf) || !readKey(kSfCopy.get, kSfCopy.getter, sf) ||
            !readKey(kUpfCopy.get, kUpfCopy.getter, upf))
            return false;
        try {
            if (!bpf.empty())
                privateKey = openWithBuiltInKey(bpf, true);
            else if (!sf.empty())
                privateKey = openWithBuiltInKey(sf, false);
        } catch (const KzException& e) {
            EvDebug::Error(kTag, "Exception from Kzc::decryptRSAPriKey: %s", e.getMessage());
            return fail(Msg::PrivateKeyNotDecrypted);
        }
        return true;
    }

    template <class Encrypt>
    bool protect(const KzcBucket& privateKey, const char* step, KzcBucket& copy, Encrypt encrypt) {
        try {
            copy = encrypt(privateKey);
        } catch (const KzException& e) {
            EvDebug::Error(kTag, "Exception from Kzc::encryptRSAPriKey in %s: %s", step, e.getMessage());
            return fail(Msg::PrivateKeyNotEncrypted);
        }
        return true;
    }

    bool protectBuiltIn(const KzcBucket& privateKey, const char* step, KzcBucket& copy, bool bpf) {
        if (privateKey.empty())
            EvDebug::Error(kTag, "%s", "Encryption logic error: rsaPriKey must be non-empty at this time.");
        return protect(privateKey, step, copy, [bpf](const KzcBucket& key) { return protectWithBuiltInKey(key, bpf); });
    }

    int store(const Setting<KzcBucket>& setting, const KzcBucket& value) {
        return applySetting(m_manager, info(), m_alert, m_properties, setting, value, nullptr);
    }

    bool cipherAndKeyLength() {
        auto cipher = static_cast<Kzc::CIPHER>(m_cipher);
        int auditMessage = 0, oldKeyLength = 0;
        const int rc = m_manager.setCipherAndKeyLen(info(), m_alert, m_properties, cipher, m_keyLength, auditMessage,
                                                    oldKeyLength);
        if (!settled(rc, 0)) return false;
        if (auditMessage) {
            EvMessageContainer lengths = message(static_cast<unsigned long>(auditMessage));
            lengths << oldKeyLength << static_cast<unsigned long>(static_cast<uint32_t>(m_keyLength));
            m_audit.addGUIAuditParam(lengths, 0, 0, nullptr, nullptr);
        }
        return true;
    }

    MessageInfo* info() const { return m_call.info(); }
    int clientNumber() const { return static_cast<int>(m_header.clientId); }

    struct CipherSettings {
        uint32_t cipher, keyLength;
    };

    bool m_flagsGiven = false, m_restoreGiven = false, m_drToolGiven = false, m_cipherGiven = false;
    bool m_encryption = false, m_synthFull = false;
    int m_restoreAccess = 0, m_drToolAccess = 0, m_cipher = 0, m_keyLength = 0;
    std::string m_passPhrase;
};

}  // namespace

void SecurityEncryptionHandlers::onMsgSetClientEncryptionProps(MessageInfo* info) {
    runLegacyFrame(*this, kSetClientEncryptionProps, info, [&](LegacyCall& call, const NoRecord&) {
        ClientEncryption(*this, call).run();
        return 0L;
    });
}

int SecurityEncryptionHandlers::setEncryption(MessageInfo* info, EvAlertEx& alert, ClientProperties& properties,
                                              bool on, int& auditMessage) {
    return applySetting(*this, info, alert, properties, kEncryption, on, &auditMessage);
}

int SecurityEncryptionHandlers::setRestoreAccess(MessageInfo* info, EvAlertEx& alert, ClientProperties& properties,
                                                 int restoreAccess, int& auditMessage) {
    return applySetting(*this, info, alert, properties, kRestoreAccess, restoreAccess, &auditMessage);
}

int SecurityEncryptionHandlers::setDrToolAccess(MessageInfo* info, EvAlertEx& alert, ClientProperties& properties,
                                                int drToolAccess, int& auditMessage) {
    return applySetting(*this, info, alert, properties, kDrToolAccess, drToolAccess, &auditMessage);
}

int SecurityEncryptionHandlers::setRSAPubKey(MessageInfo* info, EvAlertEx& alert, ClientProperties& properties,
                                             KzcBucket& key) {
    return applySetting(*this, info, alert, properties, kPublicKey, key, nullptr);
}

int SecurityEncryptionHandlers::setRSAPriKeyBPF(MessageInfo* info, EvAlertEx& alert, ClientProperties& properties,
                                                KzcBucket& copy) {
    return applySetting(*this, info, alert, properties, kBpfCopy, copy, nullptr);
}

int SecurityEncryptionHandlers::setRSAPriKeyUPF(MessageInfo* info, EvAlertEx& alert, ClientProperties& properties,
                                                KzcBucket& copy) {
    return applySetting(*this, info, alert, properties, kUpfCopy, copy, nullptr);
}

int SecurityEncryptionHandlers::setRSAPriKeySF(MessageInfo* info, EvAlertEx& alert, ClientProperties& properties,
                                               KzcBucket& copy, int& auditMessage, bool synthFull) {
    return applySetting(*this, info, alert, properties, kSfCopy, copy, &auditMessage, synthFull);
}

// The cipher and key length are written even when unchanged, each after
// its own rights check.
int SecurityEncryptionHandlers::setCipherAndKeyLen(MessageInfo* info, EvAlertEx& alert, ClientProperties& properties,
                                                   Kzc::CIPHER& cipher, int keyLength, int& auditMessage,
                                                   int& oldKeyLength) {
    constexpr const char* tag = "setCipherAndKeyLen";
    auditMessage = 0;
    oldKeyLength = 0;
    int storedCipher = 0, storedLength = 0;
    if (int rc = properties.getDataEncType(storedCipher)) return readFailed(tag, rc, "getDataEncType");
    if (appTypeSetSecurityCheck(info, &alert, tag, "Client Encryption Cipher", nullptr) != 1) return kRefused;
    if (int rc = properties.setDataEncType(static_cast<int>(cipher))) return writeFailed(tag, rc, "setDataEncType");
    comment(alert, kCipherComment, nameOf(kCipherNames, cipher), nameOf(kCipherNames, storedCipher));
    if (int rc = properties.getDataKeyLen(storedLength)) return readFailed(tag, rc, "getDataKeyLen");
    oldKeyLength = storedLength;
    if (appTypeSetSecurityCheck(info, &alert, tag, "Client Encryption Key Length", nullptr) != 1) return kRefused;
    if (int rc = properties.setDataKeyLen(keyLength)) return writeFailed(tag, rc, "setDataKeyLen");
    alert.SetComments(kKeyLengthComment);
    alert << keyLength << storedLength;
    if (storedLength != keyLength) auditMessage = kKeyLengthAudit;
    return 1;
}
