// The client settings that arrive as records of the client-settings
// document: rights management, deduplication and job throttling. Each
// change adds a comment to the caller's alert and an entry to its audit.

#include "catalogue/messages/Common.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvExternal.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"

#include <openssl/crypto.h>

#include <cstdint>
#include <vector>

namespace {

constexpr const char* kRmsTag = "EvAppMgr::setRMSClientProperties";
constexpr const char* kDeDupTag = "EvAppMgr::setDeDuplicationProperties";
constexpr const char* kThrottleTag = "EvAppMgr::setThrottleJobOptions";

// A stored value that is absent reads as its default.
int readStatus(int status) { return status == kEntityNotFound ? kEntityOk : status; }

// One setting of a record: the field that carries it, how the store reads
// and writes it, and its comment: one for on and one for off, or one with
// the old and the new value.
struct Step {
    const FkField* field;
    const char* getter;
    const char* setter;
    int (*read)(ClientProperties&, long long&);
    int (*write)(ClientProperties&, long long);
    long long (*wanted)(int64_t);  // the record's value as the store compares it
    unsigned long comment;
    unsigned long commentOff;  // 0: the comment carries the old and the new value
    bool isSigned;             // values shown as signed 32-bit numbers
};

long long flagOf(int64_t value) { return value != 0; }
long long low32Signed(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }
long long asIs(int64_t value) { return value; }

template <int (ClientProperties::*Is)(bool&, void*)>
int readFlag(ClientProperties& properties, long long& value) {
    bool on = false;
    const int status = (properties.*Is)(on, nullptr);
    value = on;
    return status;
}
template <int (ClientProperties::*Put)(bool, void*)>
int writeFlag(ClientProperties& properties, long long value) {
    return (properties.*Put)(value != 0, nullptr);
}
template <class T, int (ClientProperties::*Get)(T&, void*)>
int readNumber(ClientProperties& properties, long long& value) {
    T stored{};
    const int status = (properties.*Get)(stored, nullptr);
    value = stored;
    return status;
}
template <class T, int (ClientProperties::*Put)(T, void*)>
int writeNumber(ClientProperties& properties, long long value) {
    return (properties.*Put)(static_cast<T>(value), nullptr);
}
int writeDeDuplication(ClientProperties& properties, long long on) {
    return properties.setDeDuplication(on ? 1 : 2, nullptr);
}

using CP = ClientProperties;
namespace DeDup = EVGui::DeDuplicationPropertyFields;
namespace Throttle = EVGui::ThrottleJobOptionFields;

// The deduplication settings, in the order they are applied.
const Step kDeDupSteps[] = {
    {&DeDup::enableDeDuplication, "isDeDupEnabled", "setDeDuplication", readFlag<&CP::isDeDupEnabled>,
     writeDeDuplication, flagOf, 0x5500026D, 0x5500026E, false},
    {&DeDup::bufferCacheSize, "getBufferCacheSize", "setBufferCacheSize",
     readNumber<long long, &CP::getBufferCacheSize>, writeNumber<long long, &CP::setBufferCacheSize>, low32Signed,
     0x55000271, 0, false},
    {&DeDup::clientSideSignatureCache, "isClientSideSignatureCacheEnabled", "setClientSideSignatureCacheEnabled",
     readFlag<&CP::isClientSideSignatureCacheEnabled>, writeFlag<&CP::setClientSideSignatureCacheEnabled>, flagOf,
     0x55000286, 0, false},
    {&DeDup::maxCacheDBSize, "getMaxCacheDBSize", "setMaxCacheDBSize", readNumber<long long, &CP::getMaxCacheDBSize>,
     writeNumber<long long, &CP::setMaxCacheDBSize>, asIs, 0x55000287, 0, false},
    {&DeDup::intelligentBlockAlignment, "isIntelligentBlockAlignment", "setIntelligentBlockAlignment",
     readFlag<&CP::isIntelligentBlockAlignmentEnabled>, writeFlag<&CP::setIntelligentBlockAlignment>, flagOf,
     0x5500026F, 0x55000270, false},
};

// The job throttling settings, in the order they are applied.
const Step kThrottleSteps[] = {
    {&Throttle::limitRunningJobs, "isLimitRunningJobs", "setLimitRunningJobs", readFlag<&CP::isLimitRunningJobs>,
     writeFlag<&CP::setLimitRunningJobs>, flagOf, 0x55000317, 0x55000318, false},
    {&Throttle::dataThreshold, "getThrottleDataThreshold", "setThrottleDataThreshold",
     readNumber<int, &CP::getThrottleDataThreshold>, writeNumber<int, &CP::setThrottleDataThreshold>, low32Signed,
     0x55000319, 0, true},
    {&Throttle::logThreshold, "getThrottleLogThreshold", "setThrottleLogThreshold",
     readNumber<int, &CP::getThrottleLogThreshold>, writeNumber<int, &CP::setThrottleLogThreshold>, low32Signed,
     0x5500031A, 0, true},
    {&Throttle::excludeImmediateJobs, "isExcludeImmediateJobsForThrottle", "excludeImmediateJobsForThrottle",
     readFlag<&CP::isExcludeImmediateJobsForThrottle>, writeFlag<&CP::excludeImmediateJobsForThrottle>, flagOf,
     0x5500031B, 0x5500031C, false},
};

template <class Sink>
void addNumber(Sink& sink, long long value, bool isSigned) {
    if (isSigned)
        sink << static_cast<int>(value);
    else
        sink << static_cast<unsigned long>(value);
}

// Applies the steps on the record's values: a failing read is logged and
// the next step follows; a failing write is logged and ends the walk with its
// code, uncommented. The code of the last call made.
template <class Record, size_t N>
long applySteps(const Step (&steps)[N], const Record& record, ClientProperties& properties, EvAlertEx& alert,
                EvGuiAudit& audit, EvMessageContainer& message, const std::string& clientName, const char* tag) {
    long last = 0;
    for (const Step& step : steps) {
        long long stored = 0;
        last = readStatus(step.read(properties, stored));
        if (last != 0) {
            EvDebug::Error(tag, "Error [%d] returned from %s.", static_cast<int>(last), step.getter);
            continue;
        }
        const long long wanted = step.wanted(record.getint64(*step.field));
        if (wanted == stored) continue;
        last = step.write(properties, wanted);
        if (last != 0) {
            EvDebug::Error(tag, "Error [%d] returned from %s.", static_cast<int>(last), step.setter);
            return last;
        }
        const unsigned long comment = step.commentOff != 0 && wanted == 0 ? step.commentOff : step.comment;
        message.SetMessageID(static_cast<int>(comment), true);
        alert.SetComments(comment);
        alert << clientName.c_str();
        message << clientName.c_str();
        if (step.commentOff == 0) {
            addNumber(alert, stored, step.isSigned);
            addNumber(alert, wanted, step.isSigned);
            addNumber(message, stored, step.isSigned);
            addNumber(message, wanted, step.isSigned);
        }
        audit.addGUIAuditParam(message, 0, 0, nullptr, nullptr);
    }
    return last;
}

// The client's name; non-zero when the client cannot be looked up or named.
long nameOfClient(ClientProperties& properties, std::string& name, const char* tag) {
    unsigned long clientId = 0;
    properties.getClientId(clientId);
    KZClient client(clientId);
    if (const int status = client.lookup()) {
        EvDebug::Error(tag, "Error [%d] returned from client lookup for client Id[%d].", status,
                       static_cast<int>(clientId));
        return Msg::GUIMSG_SC_OPERATIONFAIL;
    }
    if (const int status = client.getName(name)) {
        EvDebug::Error(tag, "Error [%d] returned from getNamE() for client Id[%d].", status,
                       static_cast<int>(clientId));
        return Msg::GUIMSG_SC_OPERATIONFAIL;
    }
    return 0;
}

// The clear text and the stored form of a protected text, which the
// console sends either way; false when neither can be had.
bool openProtected(const FkProtectedText& secret, std::string& clear, std::string& storedForm) {
    KZPassword passwords;
    std::vector<char> buffer(secret.value.size() * 2 + 256);
    unsigned long capacity = buffer.size();
    bool opened;
    if (KZPassword::isStoredForm(secret.value.c_str())) {
        storedForm = secret.value;
        opened = passwords.decrypt(secret.value.c_str(), buffer.data(), &capacity) != 0;
        if (opened) clear.assign(buffer.data());
    } else {
        clear = secret.value;
        opened = passwords.encrypt(secret.value.c_str(), buffer.data(), &capacity) != 0;
        if (opened) storedForm.assign(buffer.data(), capacity);
    }
    OPENSSL_cleanse(buffer.data(), buffer.size());
    return opened;
}

// The decrypting user's password, kept in its stored form when it is not the
// stored one; neither password is logged or commented. Non-zero when it
// could not be stored.
int applyDecryptPassword(const FkProtectedText& secret, ClientProperties& properties, EvAlertEx& alert,
                         EvGuiAudit& audit, EvMessageContainer& message) {
    constexpr unsigned long kPasswordChanged = 0x55000262;
    std::string stored, clear, storedForm;
    if (const int status = readStatus(properties.getRMSDocumentDecryptUserPassword(stored)))
        EvDebug::Error(kRmsTag, "Error [%d] returned from getRMSDocumentDecryptUserPassword.", status);
    bool same = false;
    const bool opened = openProtected(secret, clear, storedForm);
    const bool compared = opened && EvExternal(0).compareToOldPassword(stored, clear, same);
    OPENSSL_cleanse(clear.data(), clear.size());
    if (!opened) {
        EvDebug::Error(kRmsTag, "The decrypting user's password could not be read.");
        return 0;
    }
    if (compared && same) return 0;
    if (const int status = properties.setRMSDocumentDecryptUserPassword(storedForm)) {
        EvDebug::Error(kRmsTag, "Error [%d] returned from setRMSDocumentDecryptUserPassword", status);
        return status;
    }
    alert.SetComments(kPasswordChanged);
    alert << 0;
    message.SetMessageID(static_cast<int>(kPasswordChanged), true);
    audit.addGUIAuditParam(message, 0, 0, nullptr, nullptr);
    return 0;
}

}  // namespace

long EntitySettingHandlers::setRMSClientProperties(EVGui::RightManagementService& rms, ClientProperties& properties,
                                                   EvAlertEx& alert, EvGuiAudit& audit, EvMessageContainer& message) {
    namespace Rms = EVGui::RightManagementServiceFields;
    constexpr unsigned long kDecryptOn = 0x5500025F, kDecryptOff = 0x55000260, kUserChanged = 0x55000261,
                            kAddressChanged = 0x550002A1;
    bool decrypting = false;
    if (const int status = readStatus(properties.isDecryptRMSDocumentForCI(decrypting))) {
        EvDebug::Error(kRmsTag, "Error [%d] returned from isDecryptRMSDocumentForCI.", status);
        return status;
    }
    const bool wanted = rms.getint64(Rms::decryptDocumentsForCI) != 0;
    if (wanted != decrypting) {
        if (const int status = properties.setDecryptRMSDocumentForCI(wanted)) {
            EvDebug::Error(kRmsTag, "Error [%d] returned from setDecryptRMSDocumentForCI.", status);
            return status;
        }
        const unsigned long comment = wanted ? kDecryptOn : kDecryptOff;
        alert.SetComments(comment);
        alert << (wanted ? 1 : 0);
        message.SetMessageID(static_cast<int>(comment), true);
        audit.addGUIAuditParamBool(message, decrypting, wanted);
    }
    if (wanted) {
        namespace User = Common::UserPasswordFields;
        Common::UserPassword* user = rms.getObjectAccessor<Common::UserPassword>(false, Rms::decryptUser);
        const std::string name = user ? user->getstring(User::userName) : std::string();
        std::string storedName;
        readStatus(properties.getRMSDocumentDecryptUserName(storedName));
        if (name != storedName) {
            if (const int status = properties.setRMSDocumentDecryptUserName(name)) {
                EvDebug::Error(kRmsTag, "Error [%d] returned from setRMSDocumentDecryptUserName.", status);
                return status;
            }
            alert.SetComments(kUserChanged);
            alert << storedName << name;
            message.SetMessageID(static_cast<int>(kUserChanged), true);
            message << storedName.c_str() << name.c_str();
            audit.addGUIAuditParam(message, 0, 0, nullptr, nullptr);
        }
        if (user && user->isSet(User::password))
            if (const int status = applyDecryptPassword(user->getpstringobjectByRef(User::password), properties, alert,
                                                        audit, message))
                return status;
    }
    std::string address;
    if (const int status = readStatus(properties.getRmsSmtpAddress(address))) {
        EvDebug::Error(kRmsTag, "Error [%d] returned from getRmsSmtpAddress.", status);
        return status;
    }
    const std::string wantedAddress = rms.getstring(Rms::smtpAddress);
    if (wantedAddress == address) return 0;
    if (const int status = properties.setRmsSmtpAddress(wantedAddress)) {
        EvDebug::Error(kRmsTag, "Error [%d] returned from setRmsSmtpAddress.", status);
        return status;
    }
    alert.SetComments(kAddressChanged);
    alert << address << wantedAddress;
    message.SetMessageID(static_cast<int>(kAddressChanged), true);
    audit.addGUIAuditParam(message, 0, 0, address.c_str(), wantedAddress.c_str());
    return 0;
}

long EntitySettingHandlers::setDeDuplicationProperties(EVGui::DeDuplicationProperty& dedup,
                                                       ClientProperties& properties, EvAlertEx& alert,
                                                       EvGuiAudit& audit, EvMessageContainer& message) {
    std::string clientName;
    if (const long failed = nameOfClient(properties, clientName, kDeDupTag)) return failed;
    return applySteps(kDeDupSteps, dedup, properties, alert, audit, message, clientName, kDeDupTag);
}

long EntitySettingHandlers::setThrottleJobOptions(EVGui::ThrottleJobOption& throttle, ClientProperties& properties,
                                                  EvAlertEx& alert, EvGuiAudit& audit, EvMessageContainer& message,
                                                  std::string clientName) {
    if (throttle.getint64(Throttle::throttleEnabled) == 0) return 0;
    return applySteps(kThrottleSteps, throttle, properties, alert, audit, message, clientName, kThrottleTag);
}
