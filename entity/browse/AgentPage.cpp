#include "entity/browse/AgentPage.h"

#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "framework/LegacyFrame.h"
#include "platform/entity/agents/ExtendedProperties.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZGlobalParam.h"

#include <arpa/inet.h>

#include <cstring>

namespace {

const char* const kTag = "AgentPage";

}  // namespace

AgentPage::AgentPage(EntityBrowseHandlers& manager, MessageInfo* request, unsigned long halvornId,
                     unsigned long clientId, unsigned long appType)
    : manager(manager), request(request), halvornId(halvornId), clientId(clientId), appType(appType), items(manager) {}

long AgentPage::write(AgentFamily family, const OwnItems& own) {
    for (PageStep step : agentPageRow(family).steps) {
        switch (step) {
        case PageStep::End: return 1;
        case PageStep::FileSystemCommon: manager.lookupFileSystemLikeCommonItems(halvornId, clientId, appType); break;
        case PageStep::DatabaseCommon: manager.lookupDatabaseLikeCommonItems(halvornId, clientId, appType); break;
        case PageStep::Versions:
        case PageStep::VersionNumber: {
            std::string text;
            unsigned long number = 0;
            manager.getVersionAndPatchInfoForAppType(clientId, appType, text, &number, false);
            if (step == PageStep::Versions) items.addRecord(Item::ClientVersion, 1, text);
            items.addInt(Item::VersionNumber, static_cast<uint32_t>(number));
            break;
        }
        case PageStep::PathSyntax: pathSyntax(true, true, true); break;
        case PageStep::OrderAndDelimiter: pathSyntax(true, true, false); break;
        case PageStep::CaseSensitivity: pathSyntax(false, false, true); break;
        case PageStep::OwnItems:
            if (own && own(*this) == 0) return 0;
            break;
        }
    }
    return 1;
}

bool AgentPage::seal(ItemId id, const std::string& plaintext, const char* failureLine) {
    return sendSealedItem(items, request, kTag, id, plaintext, scratchSize, failureLine);
}

void AgentPage::contentIndexingItems(const char* tag) {
    constexpr char kShareSeparator = 0x15;
    ExtendedProperties extended(clientId, appType);
    std::list<DirSharePair> shares;
    if (extended.getOnlineContextIndexingLocationShareNameList(shares) != 0) {
        EvDebug::Error(tag, "%s", "Unable to getOnlineContextIndexingLocationShareNameList");
        shares.clear();
    }
    for (const DirSharePair& share : shares)
        items.addPageText(Item::ContentIndexingShare, share.directory + kShareSeparator + share.shareName);
    std::list<std::string> addresses;
    if (extended.getContextIndexingOWAUrlList(addresses) != 0) {
        EvDebug::Error(tag, "%s", "Unable to getContextIndexingOWAUrlList");
        addresses.clear();
    }
    for (const std::string& address : addresses) items.addPageText(Item::OwaAddress, address);
}

bool AgentPage::sealFileSystemUser(const char* tag) {
    std::string user;
    if (int rc = ApplicationTypeNetwareFS(clientId, appType).getFsUserId(user))
        EvDebug::Error(tag, "Error [%d] returned from getFsUserId.", rc);
    return seal(Item::FsUserCredential, credentialRecord(0, user));
}

std::string AgentPage::credentialRecord(uint32_t tag, const std::string& text) {
    std::string record(sizeof tag, '\0');
    std::memcpy(record.data(), &tag, sizeof tag);
    return record + text;
}

std::string AgentPage::bigEndianCredentialRecord(uint32_t tag, const std::string& text) {
    return credentialRecord(htonl(tag), text);
}

void AgentPage::pathSyntax(bool order, bool delimiter, bool caseSensitivity) {
    KZGlobalParam settings;
    const int type = static_cast<int>(appType);
    auto failed = [](ItemId id) {
        EvDebug::Error(kTag, "Unable to get [%d] [%s] ", static_cast<int>(itemId(id)), getMessageName(id));
    };
    if (order) {
        int value = 0;
        if (settings.getDirOrder(type, value) != 0) {
            failed(Item::DirectoryOrder);
            value = 1;
        }
        items.addInt(Item::DirectoryOrder, static_cast<uint32_t>(value - 1));
    }
    if (delimiter) {
        std::string value;
        if (settings.getDirDelimiter(type, value) != 0) {
            failed(Item::DirectoryDelimiter);
            value.clear();
        }
        items.addPageText(Item::DirectoryDelimiter, value);
    }
    if (caseSensitivity) {
        int value = 0;
        if (settings.getCaseSensitivity(type, value) != 0) {
            failed(Item::CaseSensitivity);
            value = 0;
        }
        items.addInt(Item::CaseSensitivity, static_cast<uint32_t>(value));
    }
}

void AgentPage::clientOs(unsigned long client) {
    items.addInt(Item::ClientOsNumber, static_cast<uint32_t>(KZSimSystemOS(1).getClientOS(client)));
}

long agentPageBlocks(EntityBrowseHandlers& manager, AgentFamily family, unsigned long halvornId, unsigned long clientId,
                     unsigned long appType) {
    return AgentPage(manager, nullptr, halvornId, clientId, appType).write(family);
}

const char* getMessageName(ItemId id) {
    switch (id) {
    case Item::DirectoryOrder: return "Directory Order";
    case Item::DirectoryDelimiter: return "Directory Delimiter";
    case Item::CaseSensitivity: return "Case Sensitivity";
    default: return "";
    }
}
