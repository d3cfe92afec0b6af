// The short pages: the plain file-system, image, Lotus Notes, Active
// Directory, GroupWise, Sybase and MySQL agents, made of the shared blocks
// and at most one item of their own.

#include "catalogue/items/AgentPages.h"
#include "catalogue/items/MailAgentPages.h"
#include "entity/browse/AgentPage.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/browse/PageReads.h"

namespace {

// 5516: all ones when the size is not stored.
long snapshotCacheSize(AgentPage& page) {
    unsigned long size = ~0UL;
    ApplicationTypeImageWindowFS(page.clientId, page.appType).getMaxSnapshotCacheSize(size);
    page.items.addInt(Item::MaxSnapshotCacheSize, static_cast<uint32_t>(size));
    return 1;
}

}  // namespace

long EntityBrowseHandlers::lookupFileSystemProperties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return agentPageBlocks(*this, AgentFamily::FileSystem, halvorn, client, type);
}

long EntityBrowseHandlers::lookupImageWinFSProperties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return AgentPage(*this, nullptr, halvorn, client, type).write(AgentFamily::ImageWinFs, snapshotCacheSize);
}

long EntityBrowseHandlers::lookupImageUNIXFSProperties(unsigned long halvorn, unsigned long client,
                                                       unsigned long type) {
    return AgentPage(*this, nullptr, halvorn, client, type).write(AgentFamily::ImageUnixFs, snapshotCacheSize);
}

long EntityBrowseHandlers::lookupLotusNotesDocProperties(unsigned long halvorn, unsigned long client,
                                                         unsigned long type) {
    return AgentPage(*this, nullptr, halvorn, client, type).write(AgentFamily::LotusNotesDoc, [](AgentPage& page) {
        bool on = false;
        if (!pageRead(ApplicationTypeLNotes6Doc(page.clientId, page.appType).getRestoreToRecoveredItemsFolder(on),
                      "lookupLotusNotesDocProperties", ReadFailure::ErrorCode, "getRestoreToRecoveredItemsFolder"))
            return 0L;
        page.items.addInt(Item::ForceRecallsForOutlookAddin, on ? 1 : 0);
        return 1L;
    });
}

long EntityBrowseHandlers::lookupLotusNotesDbProperties(unsigned long halvorn, unsigned long client,
                                                        unsigned long type) {
    return agentPageBlocks(*this, AgentFamily::LotusNotesDb, halvorn, client, type);
}

long EntityBrowseHandlers::lookupGranADProperties(MessageInfo* info, unsigned long halvorn, unsigned long client,
                                                  unsigned long type) {
    return AgentPage(*this, info, halvorn, client, type).write(AgentFamily::GranAd, [](AgentPage& page) {
        std::string user;
        pageRead(ApplicationTypeGranAD(page.clientId, page.appType).getADUserName(user), "lookupGranADProperties",
                 ReadFailure::Error, "getADUserName");
        return page.seal(Item::FsUserCredential, AgentPage::credentialRecord(0, user)) ? 1L : 0L;
    });
}

long EntityBrowseHandlers::lookupNetwareGroupwiseProperties(MessageInfo* info, unsigned long halvorn,
                                                            unsigned long client, unsigned long type) {
    return AgentPage(*this, info, halvorn, client, type).write(AgentFamily::Groupwise, [](AgentPage& page) {
        std::string user;
        pageRead(ApplicationTypeGroupwise(page.clientId, page.appType).getFsUserId(user),
                 "lookupNetwareGroupwiseProperties", ReadFailure::ErrorCode, "getFsUserId");
        return page.seal(Item::FsUserCredential, AgentPage::credentialRecord(0, user)) ? 1L : 0L;
    });
}

long EntityBrowseHandlers::lookupSybaseProperties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return agentPageBlocks(*this, AgentFamily::Sybase, halvorn, client, type);
}

long EntityBrowseHandlers::lookupMySqlProperties(unsigned long halvorn, unsigned long client, unsigned long type) {
    return agentPageBlocks(*this, AgentFamily::MySql, halvorn, client, type);
}
