// The Oracle connection block: one block read from a plain Oracle instance,
// or one row per node of an Oracle RAC instance, each with the node's
// client and instance first and an end item last, then the archive
// configuration of the RAC instance's command-line subclient.

#include "catalogue/items/Browse.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/SubclientLookup.h"
#include "entity/browse/DataForGui.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/browse/InstancePage.h"
#include "entity/browse/PageReads.h"
#include "framework/LegacyFrame.h"
#include "platform/base/Utf8Cut.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CBaseSecureSocket.h"

#include <cstring>
#include <vector>

namespace {

constexpr const char* kTag = "lookupOracleRacInstanceProperties";
constexpr unsigned long kSingleInstance = 0, kNodeRows = 2;

// Seals `text` into a field of the record; false when the session is
// closed. A text that cannot be sealed, or whose sealed form does not fit
// the field, leaves the field empty.
bool sealInto(InstancePage& page, const std::string& text, unsigned char* field, uint32_t& length) {
    length = 0;
    if (!browserSessionOpen(page.request, page.tag)) return false;
    CBaseSecureSocket* socket = page.request->secureSocket;
    const auto size = static_cast<unsigned>(text.size());
    unsigned sealedLength = 0;
    if (!socket || !socket->EncryptData(size, text.data(), &sealedLength, nullptr, nullptr)) {
        EvDebug::Error(page.tag, "%s", "Failed to EncryptData for username");
        return true;
    }
    if (sealedLength > DataForGui::kSealedField) {
        EvDebug::Error(page.tag, "The sealed form of %u bytes does not fit its field of %zu bytes", sealedLength,
                       DataForGui::kSealedField);
        return true;
    }
    std::vector<unsigned char> sealed(sealedLength);
    if (!socket->EncryptData(size, text.data(), &sealedLength, sealed.data(), nullptr)) return true;
    std::memcpy(field, sealed.data(), sealedLength);
    length = sealedLength;
    return true;
}

std::string account(const std::string& text) { return accountText(text, kTag); }

bool singleInstanceBlock(EntityBrowseHandlers& manager, InstancePage& page) {
    OracleInstance instance(page.instanceId);
    if (!page.load(instance)) return false;
    DataForGui record;
    pageRead(instance.getOracleHome(record.oracleHome), page.tag, ReadFailure::Error, "getOracleHome");
    std::string domain, user;
    pageRead(instance.getDomainName(domain), page.tag, ReadFailure::Error, "getDomainName");
    pageRead(instance.getOracleUser(user), page.tag, ReadFailure::Error, "getOracleUser");
    if (!sealInto(page, account((domain.empty() ? "" : domain + "/") + user), record.encryptedUser,
                  record.encryptedUserLength))
        return false;
    std::string connect;
    pageRead(instance.getSqlConnect(connect), page.tag, ReadFailure::Error, "getSqlConnect");
    if (!sealInto(page, account(connect), record.encryptedConnect, record.encryptedConnectLength)) return false;
    pageRead(instance.getSqlConnectMachine(record.connectMachine), page.tag, ReadFailure::Error,
             "getSqlConnectMachine");
    pageRead(instance.getTNSAdmin(record.tnsAdmin), page.tag, ReadFailure::Error, "getTNSAdmin");
    manager.sendOracleRacInstanceProperties(record, 0);
    return true;
}

bool nodeRows(EntityBrowseHandlers& manager, InstancePage& page) {
    std::list<OracleRacInstanceInfo> nodes;
    OracleRacInstance().getRacInstanceList(page.instanceId, nodes);
    DataForGui record;
    for (const OracleRacInstanceInfo& node : nodes) {
        std::string clientName;
        KZClient(page.halvornId, static_cast<unsigned long>(node.clientId)).getName(clientName);
        page.items.addRecord(Item::ClientEntry, static_cast<uint32_t>(node.clientId), clientName);
        page.items.addRecord(Item::RacInstanceEntry, static_cast<uint32_t>(node.instaceId), node.name);
        record.oracleHome = node.oracleHome;
        if (!sealInto(page, account(node.oracleUser), record.encryptedUser, record.encryptedUserLength)) return false;
        if (!sealInto(page, account(node.instanceOraUser), record.encryptedConnect, record.encryptedConnectLength))
            return false;
        record.connectMachine = node.instanceOraService;
        record.tnsAdmin = node.tnsAdmin;
        record.nodeStatus = static_cast<unsigned long long>(node.status);
        record.nodeNumber = static_cast<unsigned long long>(node.instanceNumber);
        manager.sendOracleRacInstanceProperties(record, kNodeRows);
    }
    auto commandLine = page.commandLineSubclient();
    if (!commandLine) return false;
    page.archiveConfiguration(*commandLine, {Item::CompressionLocation, Item::ArchConfigValue, Item::NetworkThrottle});
    return true;
}

}  // namespace

bool EntityBrowseHandlers::lookupOracleRacInstanceProperties(MessageInfo* info, unsigned long halvorn,
                                                             unsigned long client, unsigned long type,
                                                             unsigned long instanceId, unsigned long racFlag) {
    InstancePage page(*this, info, halvorn, client, type, instanceId, kTag);
    if (racFlag == kSingleInstance) return singleInstanceBlock(*this, page);
    if (racFlag == kNodeRows) return nodeRows(*this, page);
    return true;
}

int EntityBrowseHandlers::sendOracleRacInstanceProperties(DataForGui& record, unsigned long nodeFlag) {
    LegacyItems items(*this);
    items.addPageText(Item::OracleHome, record.oracleHome);
    items.addBytes(Item::OracleUserCredential, record.encryptedUser, record.encryptedUserLength);
    items.addBytes(Item::SqlConnectCredential, record.encryptedConnect, record.encryptedConnectLength);
    items.addPageText(Item::SqlConnectMachine, record.connectMachine);
    items.addPageText(Item::TnsAdmin, record.tnsAdmin);
    if (nodeFlag != 0) {
        items.addInt(Item::RacNodeStatus, static_cast<uint32_t>(record.nodeStatus));
        items.addInt(Item::RacNodeNumber, static_cast<uint32_t>(record.nodeNumber));
        items.addEnd(0);
    }
    return 1;
}
