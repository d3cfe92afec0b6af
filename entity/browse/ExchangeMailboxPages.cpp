// The pages of the Exchange mailbox family (mailbox, archiver, data
// migrator, public folder): one sequence of items read from the agent's
// single instance, each member leaving out, adding or reordering a few.

#include "catalogue/AppType.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/MailAgentPages.h"
#include "entity/browse/AgentPage.h"
#include "entity/browse/BrowseList.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/browse/PageReads.h"
#include "framework/AgentVersionText.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/EntityStatus.h"
#include "platform/log/EvDebug.h"

namespace {

enum class Member { Mailbox, Archiver, DataMigrator, PublicFolder };

using F = ReadFailure;

// The items of one page, read under the member's log tag.
class MailboxPage {
public:
    MailboxPage(AgentPage& page, Member member, const char* tag) : page(page), member(member), tag(tag) {}

    template <class MemberInstance>
    long write(const char* qualifiedTag) {
        SingleInstance single;
        if (!resolveSingleInstance(page.halvornId, page.clientId, page.appType, tag, single)) return 0;
        MemberInstance instance(single.instanceId);
        if (!loadPageInstance(instance, tag, qualifiedTag)) return 0;
        return items(instance) ? 1 : 0;
    }

private:
    bool text(ItemId id, int status, const char* getter, const std::string& value, F form = F::ErrorCode) {
        if (!pageRead(status, tag, form, getter)) return false;
        page.items.addPageText(id, value);
        return true;
    }
    bool flag(ItemId id, int status, const char* getter, const bool& value, F form = F::ErrorCode) {
        if (!pageRead(status, tag, form, getter)) return false;
        page.items.addInt(id, value ? 1 : 0);
        return true;
    }
    // A flag whose failed read is logged as `line` and leaves the item out.
    void optionalFlag(ItemId id, int status, const char* line, const bool& value) {
        if (browse::storedOrDefault(status) == 0)
            page.items.addInt(id, value ? 1 : 0);
        else
            EvDebug::Error(tag, "%s", line);
    }

    bool items(MsExchangeMBoxInstance& instance) {
        std::string value;
        if (!pageRead(instance.getServerName(value), tag, F::ErrorCode, "getServerName")) return false;
        page.items.addRecord(Item::FilerName, 5, value);

        // A profile that is not stored is the default one.
        value.clear();
        const int profile = instance.getProfileName(value);
        if (profile == kEntityNotFound) {
            value = KZ_EXCHANGE_PROFILENAME_DEFAULT;
        } else if (!pageRead(profile, tag, member == Member::Mailbox ? F::Error : F::ErrorCode, "getProfileName")) {
            if (member == Member::PublicFolder) return false;
            value = KZ_EXCHANGE_PROFILENAME_DEFAULT;
        }
        page.items.addPageText(Item::ExchangeProfileName, value);

        value.clear();
        if (!text(Item::ExchangeMailboxName, instance.getMailboxName(value), "getMailboxName", value)) return false;
        value.clear();
        if (!pageRead(instance.getUserName(value), tag, F::ErrorCode, "getUserName")) return false;
        if (!page.seal(Item::ExchangeUserCredential, AgentPage::credentialRecord(4, value), nullptr)) return false;

        if (member == Member::Archiver) return archiverItems(instance);
        if (member != Member::PublicFolder && !onlineItems(instance)) return false;
        bool on = false;
        if (!flag(Item::BackupDeletedItemRetention, instance.getBackupDeletedItemRetention(on),
                  "getBackupDeletedItemRetention", on))
            return false;
        value.clear();
        if (!text(Item::UseCsvdeDiscovery, instance.getUseCSVDEDiscovery(value), "getUseCSVDEDiscovery", value))
            return false;
        on = false;
        if (!flag(Item::BackupHiddenMailbox, instance.getBackupHiddenMailbox(on), "getBackupHiddenMailbox", on))
            return false;
        if (member == Member::PublicFolder)
            return !AppTypeSet::restoreMessageFolderAgents(page.appType) || restoreMessages(instance);
        if (!journalAndAdServers(instance)) return false;
        return member == Member::Mailbox ? mailboxTail(instance) : dataMigratorTail(instance);
    }

    bool onlineItems(MsExchangeMBoxInstance& instance) {
        bool on = false;
        if (!flag(Item::ExchangeOnlineEnabled, instance.isExchangeOnlineEnabled(on), "isExchangeOnlineEnabled", on))
            return false;
        std::string value;
        if (int rc = browse::storedOrDefault(instance.getExchangeOnlineProfileName(value))) {
            EvDebug::Error(tag, "ErrorCode [%d] returned getExchangeOnlineProfileName getProfileName.", rc);
            return false;
        }
        page.items.addPageText(Item::ExchangeOnlineProfileName, value);
        value.clear();
        if (!pageRead(instance.getExchangeOnlineAccount(value), tag, F::ErrorCode, "getExchangeOnlineAccount"))
            return false;
        return page.seal(Item::ExchangeOnlineAccount, AgentPage::credentialRecord(10, value), nullptr);
    }

    bool journalAndAdServers(MsExchangeMBoxInstance& instance) {
        int threshold = 0;
        if (!pageRead(instance.getJournalMailBoxThreshold(threshold), tag, F::ErrorCode, "getJournalMailBoxThreshold"))
            return false;
        page.items.addInt(Item::JobResultsThreshold, static_cast<uint32_t>(threshold));
        return adServers(instance);
    }

    bool adServers(MsExchangeMBoxInstance& instance) {
        std::list<std::string> servers;
        if (!pageRead(instance.getADServerList(servers), tag, F::ErrorCode, "getADServerList")) return false;
        for (const std::string& server : servers) page.items.addPageText(Item::AdServer, server);
        return true;
    }

    bool archiverItems(MsExchangeMBoxInstance& instance) {
        bool on = false;
        if (!flag(Item::BackupDeletedItemRetention, instance.getBackupDeletedItemRetention(on),
                  "getBackupDeletedItemRetention", on, F::Error))
            return false;
        on = false;
        if (!flag(Item::BackupHiddenMailbox, instance.getBackupHiddenMailbox(on), "getBackupHiddenMailbox", on))
            return false;
        int threshold = 0;
        if (!pageRead(instance.getJournalMailBoxThreshold(threshold), tag, F::ErrorCode, "getJournalMailBoxThreshold"))
            return false;
        page.items.addInt(Item::JobResultsThreshold, static_cast<uint32_t>(threshold));
        std::string value;
        if (!text(Item::UseCsvdeDiscovery, instance.getUseCSVDEDiscovery(value), "getUseCSVDEDiscovery", value))
            return false;
        if (!adServers(instance)) return false;
        ApplicationTypeExchangeMB agent(page.clientId, page.appType);
        hostedExchange(agent);
        contentFlags(agent, "Unable to isOptimizeDataForSearchEnabled");
        exchangeVersion(agent);
        return true;
    }

    bool mailboxTail(MsExchangeMBoxInstance& instance) {
        page.contentIndexingItems(tag);
        ApplicationTypeExchangeMB agent(page.clientId, page.appType);
        hostedExchange(agent);
        contentFlags(agent, "Unable to isOptimizeDataSearchEnabled");
        unsigned long version = 0;
        if (int rc = browse::storedOrDefault(agent.getJOVversion(version))) {
            EvDebug::Error(tag, "ErrorCode [%d] returned from getJOVversion", rc);
            return false;
        }
        page.items.addInt(Item::AgentVersionNumber, static_cast<uint32_t>(version));
        exchangeVersion(agent);
        if (page.appType != AppType::ExchangeMailboxClassic) return true;
        bool enabled = false;
        agent.isEnableArchiveProperties(enabled);
        page.items.addInt(Item::ArchivePropertiesEnabled, enabled ? 2 : 0);
        return restoreMessages(instance);
    }

    bool dataMigratorTail(MsExchangeMBoxInstance& instance) {
        bool on = false;
        if (!flag(Item::ForceRecallsForOutlookAddin, instance.getForceRecallsForOutlookAddinUser(on),
                  "getForceRecallsForOutlookAddinUser", on))
            return false;
        on = false;
        if (!flag(Item::ForceRecallsForOwa, instance.getForceRecallsOWAUser(on), "getForceRecallsOWAUser", on))
            return false;
        ApplicationTypeExchangeMB agent(page.clientId, page.appType);
        int recoveries = 0;
        if (browse::storedOrDefault(agent.getMaxSimultStubRecoveries(recoveries)) == 0)
            page.items.addInt(Item::MaxSimultaneousStubRecoveries, static_cast<uint32_t>(recoveries));
        else
            EvDebug::Error(tag, "%s", "Unable to get getMaxSimultStubRecoveries");
        int seconds = 0;
        if (browse::storedOrDefault(agent.getTimeBtwRecalls(seconds)) == 0)
            page.items.addInt(Item::TimeBetweenRecalls, static_cast<uint32_t>(seconds));
        else
            EvDebug::Error(tag, "%s", "Unable to getTimeBtwRecalls");
        seconds = 0;
        if (browse::storedOrDefault(agent.getTimeToWaitAfterMax(seconds)) == 0)
            page.items.addInt(Item::TimeToWaitAfterMax, static_cast<uint32_t>(seconds));
        else
            EvDebug::Error(tag, "%s", "Unable to getTimeToWaitAfterMax");
        on = false;
        optionalFlag(Item::AutoDiscoveryEnabled, agent.isAutoDiscoveryEnabled(on), "Unable to isAutoDiscoveryEnabled",
                     on);
        contentFlags(agent, "Unable to isOptimizeDataForSearchEnabled");
        if (!restoreMessages(instance)) return false;
        exchangeVersion(agent);
        return true;
    }

    void hostedExchange(ApplicationTypeExchangeMB& agent) {
        bool hosted = false;
        if (int rc = browse::storedOrDefault(agent.isHostedExchange(hosted))) {
            EvDebug::Error(tag, "ErrorCode [%d] returned from isHostedExchange.", rc);
            hosted = false;
        }
        page.items.addInt(Item::HostedExchange, hosted ? 1 : 0);
    }

    void contentFlags(ApplicationTypeExchangeMB& agent, const char* optimizeLine) {
        bool on = false;
        optionalFlag(Item::DbAutoDiscovery, agent.getManageContentAutomaticallyFlag(on),
                     "Unable to getManageContentAutomaticallyFlag", on);
        on = false;
        optionalFlag(Item::OptimizeDataForSearch, agent.isOptimizeDataForSearchEnabled(on), optimizeLine, on);
    }

    void exchangeVersion(KZApplicationType& agent) {
        unsigned long version = 0;
        if (browse::storedOrDefault(agent.getJOVversion(version)) != 0) {
            EvDebug::Error(tag, "%s", "Unable to getExchangeVersion");
            return;
        }
        page.items.addRecord(Item::ExchangeVersion, static_cast<uint32_t>(version), GetExchangeVersionStr(version));
    }

    bool restoreMessages(MsExchangeMBoxInstance& instance) {
        std::string value;
        if (!text(Item::RestoreMessageMagnetic, instance.getRestoreInProgressMessage_Magnetic(value),
                  "getRestoreInProgressMessage_Magnetic", value))
            return false;
        value.clear();
        if (!text(Item::RestoreMessageTape, instance.getRestoreInProgressMessage_Tape(value),
                  "getRestoreInProgressMessage_Tape", value))
            return false;
        value.clear();
        return text(Item::RestoreMessageOffline, instance.getRestoreInProgressMessage_Offline(value),
                    "getRestoreInProgressMessage_Offline", value);
    }

    AgentPage& page;
    const Member member;
    const char* const tag;
};

template <class MemberInstance>
long mailboxPage(EntityBrowseHandlers& manager, MessageInfo* info, unsigned long halvorn, unsigned long client,
                 unsigned long type, AgentFamily family, Member member, const char* tag, const char* qualifiedTag) {
    return AgentPage(manager, info, halvorn, client, type).write(family, [&](AgentPage& page) {
        return MailboxPage(page, member, tag).write<MemberInstance>(qualifiedTag);
    });
}

}  // namespace

long EntityBrowseHandlers::lookupExchangeMBProperties(MessageInfo* info, unsigned long halvorn, unsigned long client,
                                                      unsigned long type) {
    return mailboxPage<MsExchangeMBoxInstance>(*this, info, halvorn, client, type, AgentFamily::ExchangeMailbox,
                                               Member::Mailbox, "lookupExchangeMBProperties",
                                               "EvAppMgr::lookupExchangeMBProperties");
}

long EntityBrowseHandlers::lookupExchangeArchiverProperties(MessageInfo* info, unsigned long halvorn,
                                                            unsigned long client, unsigned long type) {
    return mailboxPage<MsXchgArchiverInstance>(*this, info, halvorn, client, type, AgentFamily::ExchangeArchiver,
                                               Member::Archiver, "lookupExchangeArchiverProperties",
                                               "EvAppMgr::lookupExchangeArchiverProperties");
}

long EntityBrowseHandlers::lookupDataMigratorProperties(MessageInfo* info, unsigned long halvorn, unsigned long client,
                                                        unsigned long type) {
    return mailboxPage<MsXchg2KDataMigratorInstance>(
        *this, info, halvorn, client, type, AgentFamily::ExchangeDataMigrator, Member::DataMigrator,
        "lookupDataMigratorProperties", "EvAppMgr::lookupDataMigratorProperties");
}

long EntityBrowseHandlers::lookupExchangePublicFolderProperties(MessageInfo* info, unsigned long halvorn,
                                                                unsigned long client, unsigned long type) {
    return mailboxPage<MsExchangePubFolderInstance>(
        *this, info, halvorn, client, type, AgentFamily::ExchangePublicFolder, Member::PublicFolder,
        "lookupExchangePublicFolderProperties", "EvAppMgr::lookupExchangePublicFolderProperties");
}
