// The pages of the plain file-system agents and of the recovery director.
// Win2K also sends its content-indexing shares and OWA addresses.

#include "entity/AgentPage.h"
#include "framework/EvAppMgr.h"
#include "platform/entity/ExtendedProperties.h"
#include "platform/log/EvDebug.h"

namespace {

constexpr char kShareSeparator = 0x15;

long win2KItems(AgentPage& page) {
    ExtendedProperties extended(page.clientId, page.appType);
    std::list<DirSharePair> shares;
    if (extended.getOnlineContextIndexingLocationShareNameList(shares) != 0) {
        EvDebug::Error("lookupWin2KProperties", "%s", "Unable to getOnlineContextIndexingLocationShareNameList");
        shares.clear();
    }
    for (const DirSharePair& share : shares) {
        std::string text = share.directory + kShareSeparator + share.shareName;
        page.items.addPageText(Item::ContentIndexingShare, text);
    }
    std::list<std::string> addresses;
    if (extended.getContextIndexingOWAUrlList(addresses) != 0) {
        EvDebug::Error("lookupWin2KProperties", "%s", "Unable to getContextIndexingOWAUrlList");
        addresses.clear();
    }
    for (std::string& address : addresses) {
        page.items.addPageText(Item::OwaAddress, address);
    }
    return 1;
}

// A page of blocks alone.
long blocksOnly(EvAppMgr& manager, AgentFamily family, unsigned long halvorn, unsigned long client,
                unsigned long type) {
    return AgentPage(manager, nullptr, halvorn, client, type).write(family);
}

}  // namespace

long EvAppMgr::lookupWin2KProperties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return AgentPage(*this, nullptr, halvorn, client, type).write(AgentFamily::Win2K, win2KItems);
}

long EvAppMgr::lookupWinDotNet32Properties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return blocksOnly(*this, AgentFamily::WinDotNet32, halvorn, client, type);
}

long EvAppMgr::lookupWinDotNet64Properties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return blocksOnly(*this, AgentFamily::WinDotNet64, halvorn, client, type);
}

long EvAppMgr::lookupWinXP32Properties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return blocksOnly(*this, AgentFamily::WinXP32, halvorn, client, type);
}

long EvAppMgr::lookupWinXP64Properties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return blocksOnly(*this, AgentFamily::WinXP64, halvorn, client, type);
}

long EvAppMgr::lookupProxyHostProperties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return blocksOnly(*this, AgentFamily::ProxyHost, halvorn, client, type);
}

long EvAppMgr::lookupSanVolProperties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return blocksOnly(*this, AgentFamily::SanVol, halvorn, client, type);
}

long EvAppMgr::lookupSanVolUnixProperties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return blocksOnly(*this, AgentFamily::SanVolUnix, halvorn, client, type);
}

long EvAppMgr::lookupUnixProxyHostProperties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return blocksOnly(*this, AgentFamily::UnixProxyHost, halvorn, client, type);
}

long EvAppMgr::lookupLINUXProperties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return blocksOnly(*this, AgentFamily::Linux, halvorn, client, type);
}

long EvAppMgr::lookupAppleProperties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return blocksOnly(*this, AgentFamily::Apple, halvorn, client, type);
}

long EvAppMgr::lookupSGIProperties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return blocksOnly(*this, AgentFamily::Sgi, halvorn, client, type);
}

long EvAppMgr::lookupSolarisProperties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return blocksOnly(*this, AgentFamily::Solaris, halvorn, client, type);
}

long EvAppMgr::lookupHPUXProperties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return blocksOnly(*this, AgentFamily::HpUx, halvorn, client, type);
}

long EvAppMgr::lookupAIXProperties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return blocksOnly(*this, AgentFamily::Aix, halvorn, client, type);
}

long EvAppMgr::lookupUNIXTru64Properties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return blocksOnly(*this, AgentFamily::UnixTru64, halvorn, client, type);
}

long EvAppMgr::lookupRecoveryDirectorProperties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return blocksOnly(*this, AgentFamily::RecoveryDirector, halvorn, client, type);
}
