// The pages of the NAS, NetWare and NDS agents, each with a sealed
// credential: the NDMP login of a NAS file server, the file-system user of
// NetWare and NDS.

#include "catalogue/AppType.h"
#include "catalogue/items/AgentPages.h"
#include "entity/browse/AgentPage.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/media/KZMMNDMPHostInfo.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"

namespace {

const char* const kNasTag = "lookupNasProperties";

// The NDMP login of the client's file server, sealed; false when the browser session is closed.
bool ndmpLogin(AgentPage& page) {
    KZMMNDMPHostInfo hosts(1);
    hosts.init();
    MMNDMPHostInfoMsg record;
    if (hosts.getNDMPHostInfoByClientIdAndOSType(static_cast<int>(page.clientId), 0, record) != 0) {
        int code = 0;
        char text[LegacyItems::kScratchSize] = {};
        KZMMbase::GetLastError(code, text, sizeof text);
        EvDebug::DebugLvl(kNasTag, 3,
                          "Unable to get NAS client host info (login, password). This is normal for snap management "
                          "NAS clients added via array management. MediaManager returned error:[%d][%s].",
                          code, text);
        return true;
    }
    return page.seal(Item::FsUserCredential, AgentPage::credentialRecord(0, record.userName));
}

void fpolicyClient(AgentPage& page, ItemId id, unsigned long client) {
    char name[LegacyItems::kScratchSize - sizeof(uint32_t)] = {};
    if (client != 0) EvExternal(0).getClientName(static_cast<int>(static_cast<uint32_t>(client)), name);
    page.items.addRecord(id, static_cast<uint32_t>(client), name);
}

long nasItems(AgentPage& page) {
    if (page.appType != AppType::CenteraFileSystem && !ndmpLogin(page)) return 0;
    ApplicationTypeNASFS agent(page.clientId, page.appType);
    unsigned long primary = 0, secondary = 0;
    agent.getFPolicyPrimaryClientId(primary);
    agent.getFPolicySecondaryClientId(secondary);
    fpolicyClient(page, Item::FPolicyPrimaryClient, primary);
    fpolicyClient(page, Item::FPolicySecondaryClient, secondary);
    int port = 0;
    agent.getCeleraNasHTTPport(port);
    page.items.addInt(Item::NasHttpPort, static_cast<uint32_t>(port));
    std::string cifsPath, stubAddress;
    if (int rc = agent.getCeleraCIFSpath(cifsPath)) {
        EvDebug::Error(kNasTag, "Unable to getCelera CIFS path for client[%lu], appType[%lu], errorCode[%d]",
                       page.clientId, page.appType, rc);
        cifsPath.clear();
    }
    page.items.addPageText(Item::CifsPath, cifsPath);
    if (int rc = agent.getProxyStubAddress(stubAddress)) {
        EvDebug::Error(kNasTag, "Unable to get Proxy Stub Address for client[%lu], appType[%lu], errorCode[%d]",
                       page.clientId, page.appType, rc);
        stubAddress.clear();
    }
    page.items.addPageText(Item::ProxyStubAddress, stubAddress);
    bool archive = false;
    agent.isEnableArchiveProperties(archive);
    page.items.addInt(Item::ArchivePropertiesEnabled, archive ? 2 : 0);
    return 1;
}

}  // namespace

long EntityBrowseHandlers::lookupNasProperties(MessageInfo* info, unsigned long halvorn, unsigned long client,
                                               unsigned long type) {
    return AgentPage(*this, info, halvorn, client, type).write(AgentFamily::Nas, nasItems);
}

long EntityBrowseHandlers::lookupNetwareFSProperties(MessageInfo* info, unsigned long halvorn, unsigned long client,
                                                     unsigned long type) {
    return AgentPage(*this, info, halvorn, client, type).write(AgentFamily::NetwareFS, [](AgentPage& page) {
        return page.sealFileSystemUser("lookupNetwareFSProperties") ? 1L : 0L;
    });
}

long EntityBrowseHandlers::lookupNDSProperties(MessageInfo* info, unsigned long halvorn, unsigned long client,
                                               unsigned long type) {
    return AgentPage(*this, info, halvorn, client, type).write(AgentFamily::Nds, [](AgentPage& page) {
        if (!page.sealFileSystemUser("lookupNDSProperties")) return 0L;
        std::string tree;
        if (int rc = ApplicationTypeNDS(page.clientId, page.appType).getTreeName(tree))
            EvDebug::Error("lookupNDSProperties", "ErrorCode [%d] returned from getTreeName.", rc);
        page.items.addPageText(Item::NdsTreeName, tree);
        return 1L;
    });
}
