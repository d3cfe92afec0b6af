// The pages of the plain file-system agents and of the recovery director.
// Win2K also sends its content-indexing shares and OWA addresses.

#include "entity/browse/AgentPage.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "platform/log/EvDebug.h"

namespace {

long win2KItems(AgentPage& page) {
    page.contentIndexingItems("lookupWin2KProperties");
    return 1;
}

}  // namespace

long EntityBrowseHandlers::lookupWin2KProperties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return AgentPage(*this, nullptr, halvorn, client, type).write(AgentFamily::Win2K, win2KItems);
}

long EntityBrowseHandlers::lookupWinDotNet32Properties(unsigned long halvorn, unsigned long client,
                                                       unsigned long type) {
    return agentPageBlocks(*this, AgentFamily::WinDotNet32, halvorn, client, type);
}

long EntityBrowseHandlers::lookupWinDotNet64Properties(unsigned long halvorn, unsigned long client,
                                                       unsigned long type) {
    return agentPageBlocks(*this, AgentFamily::WinDotNet64, halvorn, client, type);
}

long EntityBrowseHandlers::lookupWinXP32Properties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return agentPageBlocks(*this, AgentFamily::WinXP32, halvorn, client, type);
}

long EntityBrowseHandlers::lookupWinXP64Properties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return agentPageBlocks(*this, AgentFamily::WinXP64, halvorn, client, type);
}

long EntityBrowseHandlers::lookupProxyHostProperties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return agentPageBlocks(*this, AgentFamily::ProxyHost, halvorn, client, type);
}

long EntityBrowseHandlers::lookupSanVolProperties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return agentPageBlocks(*this, AgentFamily::SanVol, halvorn, client, type);
}

long EntityBrowseHandlers::lookupSanVolUnixProperties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return agentPageBlocks(*this, AgentFamily::SanVolUnix, halvorn, client, type);
}

long EntityBrowseHandlers::lookupUnixProxyHostProperties(unsigned long halvorn, unsigned long client,
                                                         unsigned long type) {
    return agentPageBlocks(*this, AgentFamily::UnixProxyHost, halvorn, client, type);
}

long EntityBrowseHandlers::lookupLINUXProperties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return agentPageBlocks(*this, AgentFamily::Linux, halvorn, client, type);
}

long EntityBrowseHandlers::lookupAppleProperties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return agentPageBlocks(*this, AgentFamily::Apple, halvorn, client, type);
}

long EntityBrowseHandlers::lookupSGIProperties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return agentPageBlocks(*this, AgentFamily::Sgi, halvorn, client, type);
}

long EntityBrowseHandlers::lookupSolarisProperties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return agentPageBlocks(*this, AgentFamily::Solaris, halvorn, client, type);
}

long EntityBrowseHandlers::lookupHPUXProperties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return agentPageBlocks(*this, AgentFamily::HpUx, halvorn, client, type);
}

long EntityBrowseHandlers::lookupAIXProperties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return agentPageBlocks(*this, AgentFamily::Aix, halvorn, client, type);
}

long EntityBrowseHandlers::lookupUNIXTru64Properties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return agentPageBlocks(*this, AgentFamily::UnixTru64, halvorn, client, type);
}

long EntityBrowseHandlers::lookupRecoveryDirectorProperties(unsigned long halvorn, unsigned long client,
                                                            unsigned long type) {
    return agentPageBlocks(*this, AgentFamily::RecoveryDirector, halvorn, client, type);
}
