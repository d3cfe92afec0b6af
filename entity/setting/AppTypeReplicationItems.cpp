// The file-replication items, whose changes the end item announces to the
// client through the change mask, the ONTAP account, and the quick-recovery
// credentials of the replication agent.

#include "catalogue/AppType.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/MailAgentPages.h"
#include "catalogue/items/SubclientLookup.h"
#include "entity/setting/AppTypeItemSupport.h"
#include "framework/LegacyFrame.h"
#include "platform/net/CBaseSecureSocket.h"
#include "platform/net/MessageInfo.h"
#include "platform/password/KZPassword.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using namespace app_type_items;
using Replication = ApplicationTypeFileReplication;

constexpr char kCredentialSeparator = 0x15;

ItemEnd logLocation(R& r) {
    const std::string wanted = r.text();
    Replication& agent = *r.agent<Replication>(true);
    std::string stored;
    if (int rc = agent.getLogFileLocation(stored, nullptr); rc && !R::readsAsDefault(rc)) {
        r.event.Error(kTag, "Error [%d] returned from getLogFileLocation.", rc);
        return ItemEnd::Next;
    }
    if (wanted.empty() || wanted == stored) return ItemEnd::Next;
    r.newLogLocation = wanted;
    r.storedLogLocation = stored;
    r.logLocationChanged = true;
    return ItemEnd::Next;
}

ItemEnd optionFlags(R& r) {
    Replication& agent = *r.agent<Replication>(true);
    unsigned long stored = 0;
    if (int rc = agent.getReplicationOptionFlags(stored, nullptr); rc && !R::readsAsDefault(rc)) {
        r.event.Error(kTag, "Error [%d] returned from getReplicationOptionFlags.", rc);
        return ItemEnd::Next;
    }
    if (stored == r.number()) return ItemEnd::Next;
    r.newOptionFlags = r.number();
    r.optionFlagsChanged = true;
    return ItemEnd::Next;
}

// A number of the file-replication agent; a change adds its bit to the mask.
template <Getter<Replication, unsigned long> Get, Setter<Replication, unsigned long> Set, uint32_t Comment,
          uint64_t Bit>
ItemEnd replicationNumber(R& r) {
    static constexpr const char* kGetters[] = {"getDestLogVolThrottlePerCent", "getDestLogVolStopLogsPerCent",
                                               "getSrcLogVolAbortPerCent",     "getDefaultOSpriorityForRepl",
                                               "getLogFileFlushTimeWaitMins",  "getXferRateMBsecs"};
    if (!AppTypeSet::fileReplicationAgents(r.appType)) return ItemEnd::Next;
    Replication& agent = *r.agent<Replication>(true);
    const unsigned long wanted = r.number();
    unsigned long stored = 0;
    if (int rc = (agent.*Get)(stored, nullptr); rc && !R::readsAsDefault(rc)) {
        r.event.Error(kTag, "Error [%d] returned from %s.", rc, kGetters[Comment - 0x530000D6]);
        return ItemEnd::Next;
    }
    if (stored == wanted) return ItemEnd::Next;
    if (int rc = (agent.*Set)(wanted, nullptr)) return notStored(r, nullptr, rc);
    r.changeMask |= Bit;
    r.recordChange(Comment, stored, wanted);
    return ItemEnd::Next;
}

// The client restarts its replication: always announced.
ItemEnd replicationRestart(R& r) {
    r.changeMask |= 0x100000000000000ULL;
    r.comment(0x530000DC, 0);
    r.auditContainer.SetMessageID(0x530000D7, true);
    r.audit.addGUIAuditParam(r.auditContainer, 0, 0, nullptr, nullptr);
    return ItemEnd::Next;
}

ItemEnd ontapUserName(R& r) {
    std::string name;
    if (!decrypted(r, EvExternal::kText, name)) return ItemEnd::Next;
    Replication& agent = *r.agent<Replication>(false);
    std::string stored;
    if (int rc = agent.getOntapUserName(stored, nullptr); rc && !R::readsAsDefault(rc))
        r.event.Error(kTag, "Error [%d] returned from getOntapUserName.", rc);
    if (stored == name) return ItemEnd::Next;
    if (agent.setOntapUserName(name, nullptr)) {
        r.event.Error(kTag, "Unable to set [%d] [%s] = [%s]", static_cast<int>(r.itemId),
                      getMessageName(static_cast<int>(r.itemId)), name.c_str());
        return ItemEnd::Fail;
    }
    r.changeMask |= 0x40000000000000ULL;
    r.recordChange(0x530000F9, stored, name);
    return ItemEnd::Next;
}

// Written whatever is stored.
ItemEnd ontapPassword(R& r) {
    std::string plain, storedForm;
    if (!decrypted(r, EvExternal::kPassword, plain, &storedForm)) return ItemEnd::Next;
    OPENSSL_cleanse(plain.data(), plain.size());
    if (r.agent<Replication>(false)->setOntapPassword(storedForm, nullptr)) {
        r.event.Error(kTag, "Unable to set [%d] [%s]", static_cast<int>(r.itemId),
                      getMessageName(static_cast<int>(r.itemId)));
        return ItemEnd::Fail;
    }
    r.changeMask |= 0x80000000000000ULL;
    return ItemEnd::Next;
}

// One text field of a credential block: a length in network order, then the
// text with its byte pairs swapped, up to its first NUL. False when the field
// runs past the block.
bool credentialField(const std::vector<unsigned char>& block, size_t& offset, std::string& text) {
    uint32_t length = 0;
    if (block.size() - offset < sizeof length) return false;
    std::memcpy(&length, block.data() + offset, sizeof length);
    length = ntohl(length);
    offset += sizeof length;
    if (block.size() - offset < length) return false;
    std::vector<char> swapped(length + 1, '\0');
    swab(block.data() + offset, swapped.data(), static_cast<ssize_t>(length & ~1u));
    if (length & 1u) swapped[length - 1] = static_cast<char>(block[offset + length - 1]);
    offset += length;
    text.assign(swapped.data(), strnlen(swapped.data(), length));
    OPENSSL_cleanse(swapped.data(), swapped.size());
    return true;
}

// A quick-recovery credential: a block sealed for the console's connection,
// stored with its password in stored form.
ItemEnd appCredential(R& r) {
    r.replication = ApplicationTypeReplication(r.clientId, r.appType);
    r.replication.lookup(nullptr);
    if (!browserSessionOpen(r.request, kTag)) return r.endRequest(AppTypeEnding::Failed);
    std::vector<unsigned char> block;
    if (!r.request->secureSocket || !r.request->secureSocket->DecryptData(r.value, r.itemLength, block)) {
        r.event.Error(kTag, "Failed to DecryptData");
        OPENSSL_cleanse(block.data(), block.size());
        return ItemEnd::Next;
    }
    uint32_t credentialId = 0;
    std::string user, password;
    size_t offset = sizeof credentialId;
    const bool complete = block.size() >= sizeof credentialId && credentialField(block, offset, user) &&
                          credentialField(block, offset, password);
    if (complete) std::memcpy(&credentialId, block.data(), sizeof credentialId);
    OPENSSL_cleanse(block.data(), block.size());
    if (!complete) {
        OPENSSL_cleanse(password.data(), password.size());
        r.event.Error(kTag, "The credential block of [%zu] bytes is refused: its lengths run past its end",
                      block.size());
        return ItemEnd::Next;
    }
    std::vector<char> stored(AppTypeRequest::kStoredFormSize, '\0');
    unsigned long size = stored.size();
    const int encrypted = KZPassword().encrypt(password.c_str(), stored.data(), &size);
    OPENSSL_cleanse(password.data(), password.size());
    if (!encrypted) {
        r.event.DebugLvl(kTag, 5, "Failed to encrypt the credential password, size [%lu]", size);
        return ItemEnd::Next;
    }
    const std::string name = std::to_string(ntohl(credentialId));
    const std::string value = user + kCredentialSeparator + std::string(stored.data(), strnlen(stored.data(), size));
    if (int rc = r.replication.setAppCredentials(name, value, nullptr)) {
        r.event.Error(kTag, "%s", r.replication.getErrorString(rc).c_str());
        return ItemEnd::Fail;
    }
    if (int rc = r.replication.update(nullptr)) return notStored(r, "Error [%d] returned from update.", rc);
    r.credentialsStored = true;
    return ItemEnd::Next;
}

// The Exchange server of the credential the request stored.
ItemEnd exchangeServerName(R& r) {
    static constexpr unsigned long kExchangeCredentials[] = {9, 15, 53};
    if (!r.credentialsStored) {
        r.event.DebugLvl(kTag, 5, "Exchange server name cannot be written without QR credentials");
        return ItemEnd::Next;
    }
    ApplicationTypeReplication agent(r.clientId, r.appType);
    agent.lookup(nullptr);
    PropertiesList credentials;
    if (int rc = agent.getAppCredentialsList(credentials, nullptr)) {
        r.event.Error(kTag, "%s", agent.getErrorString(rc).c_str());
        return ItemEnd::Next;
    }
    for (const ApplProperty* credential : credentials) {
        const unsigned long id = std::strtoul(credential->getName().c_str(), nullptr, 10);
        if (std::find(std::begin(kExchangeCredentials), std::end(kExchangeCredentials), id) ==
            std::end(kExchangeCredentials))
            continue;
        const std::string value = credential->getStringValue() + kCredentialSeparator + r.text();
        if (int rc = agent.setAppCredentials(credential->getName(), value, nullptr)) {
            r.event.Error(kTag, "%s", agent.getErrorString(rc).c_str());
            return ItemEnd::Fail;
        }
        break;
    }
    return ItemEnd::Next;
}

using Rp = Replication;

}  // namespace

std::vector<AppTypeItem> replicationAppTypeItemRows() {
    return {
        {Item::CdrLogLocation, body<logLocation>()},
        {Item::ReplicationOptionFlags, body<optionFlags>()},
        {Item::DestinationLogVolumeThrottle,
         body<replicationNumber<&Rp::getDestLogVolThrottlePerCent, &Rp::setDestLogVolThrottlePerCent, 0x530000D6,
                                0x2000000000000ULL>>()},
        {Item::DestinationLogVolumeStopLogs,
         body<replicationNumber<&Rp::getDestLogVolStopLogsPerCent, &Rp::setDestLogVolStopLogsPerCent, 0x530000D7,
                                0x4000000000000ULL>>()},
        {Item::SourceLogVolumeAbort,
         body<replicationNumber<&Rp::getSrcLogVolAbortPerCent, &Rp::setSrcLogVolAbortPerCent, 0x530000D8,
                                0x8000000000000ULL>>()},
        {Item::ReplicationOsPriority,
         body<replicationNumber<&Rp::getDefaultOSpriorityForRepl, &Rp::setDefaultOSpriorityForRepl, 0x530000D9,
                                0x10000000000000ULL>>()},
        {Item::LogFlushWaitMinutes,
         body<replicationNumber<&Rp::getLogFileFlushTimeWaitMins, &Rp::setLogFileFlushTimeWaitMins, 0x530000DA,
                                0x20000000000000ULL>>()},
        {Item::TransferRateMbPerSecond,
         body<replicationNumber<&Rp::getXferRateMBsecs, &Rp::setXferRateMBsecs, 0x530000DB, 0x200000000000000ULL>>()},
        {Item::ReplicationRestart, body<replicationRestart>()},
        {Item::OntapUserCredential, body<ontapUserName>()},
        {Item::OntapPassword, body<ontapPassword>()},
        {Item::AppCredential, body<appCredential>()},
        {Item::ExchangeServerName, body<exchangeServerName>()},
    };
}
