#include "entity/AppTypeItems.h"

#include "framework/LegacyFrame.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

// The items of the agent types' mail, collaboration and replication
// settings and of the request's items below 9000, not applied here yet.
const Item kNotApplied[] = {Item::NotesViewName,
                            Item::ProfileDocumentName,
                            Item::RestoreMessageMagnetic,
                            Item::RestoreMessageTape,
                            Item::RestoreMessageOffline,
                            Item::StoragePolicy,
                            Item::FsUserCredential,
                            Item::Description,
                            Item::AgentUserPassword,
                            Item::JobResultsThreshold,
                            Item::AgentTimeZone,
                            Item::StubsLocation,
                            Item::MaxSnapshotCacheSize,
                            Item::CreateNewIndex,
                            Item::NewIndexIfFail,
                            Item::FilerUserCredential,
                            Item::AgentBackupLevel,
                            Item::AgentSecondPassword,
                            Item::FilerName,
                            Item::ExchangeProfileName,
                            Item::ExchangeMailboxName,
                            Item::BackupDeletedItemRetention,
                            Item::BackupHiddenMailbox,
                            Item::UsesSnapshotWriter,
                            Item::AdServer,
                            Item::StubRetentionTime,
                            Item::ReleaseTopologyManagerLock,
                            Item::ForceRecallsForOutlookAddin,
                            Item::ForceRecallsForOwa,
                            Item::UseCsvdeDiscovery,
                            Item::ThrottlingParameter,
                            Item::GenerateActivityLog,
                            Item::ChangeJournalUserCredential,
                            Item::ChangeJournalPassword,
                            Item::CopyBackupEnabled,
                            Item::HostedExchange,
                            Item::DataLocation,
                            Item::ReplicaBackupFlags,
                            Item::ExchangeMiningToolPath,
                            Item::AutoDiscoveryEnabled,
                            Item::IndexBackupRestorePath,
                            Item::SqlDatabaseOnRemoteServer,
                            Item::DbAutoDiscovery,
                            Item::OptimizeDataForSearch,
                            Item::ExchangeVersion,
                            Item::AgentVersion,
                            Item::ExchangeOnlineEnabled,
                            Item::ExchangeOnlineAccount,
                            Item::ExchangeOnlineAccountPassword,
                            Item::ExchangeOnlineProfileName,
                            Item::Office365UserCredential,
                            Item::Office365Password,
                            Item::AzureUserAccountCredential,
                            Item::AzureAccountKey,
                            Item::TenantUrl,
                            Item::AppCredential,
                            Item::ExchangeServerName,
                            Item::DestinationLogVolumeThrottle,
                            Item::DestinationLogVolumeStopLogs,
                            Item::SourceLogVolumeAbort,
                            Item::ReplicationOsPriority,
                            Item::LogFlushWaitMinutes,
                            Item::TransferRateMbPerSecond,
                            Item::ReplicationRestart,
                            Item::OntapUserCredential,
                            Item::OntapPassword};

// Refuses the request: an item it cannot apply would be lost silently.
class NotApplied : public AppTypeItemWriter {
public:
    ItemEnd apply(AppTypeRequest& request) const override {
        request.call.answerStatus(0, "Changing the agent property of item [" + std::to_string(request.itemId) + "-" +
                                         getMessageName(static_cast<int>(request.itemId)) +
                                         "] is not available on this server.");
        return request.endRequest(AppTypeEnding::Answered);
    }
};
const NotApplied kNotAppliedWriter;

// Items the request accepts without effect: the routing item among them.
const Item kIgnored[] = {Item::IgnoredAgentItem6018, Item::InstanceExtraText, Item::PropertyRequest};
const AppTypeItemBody kIgnoredWriter{[](AppTypeRequest&) { return ItemEnd::Next; }};

std::vector<AppTypeItem> buildTable() {
    std::vector<AppTypeItem> rows = commonAppTypeItemRows();
    const std::vector<AppTypeItem> replication = replicationAppTypeItemRows();
    rows.insert(rows.end(), replication.begin(), replication.end());
    for (Item item : kNotApplied) rows.push_back({item, &kNotAppliedWriter});
    for (Item item : kIgnored) rows.push_back({item, &kIgnoredWriter});
    return rows;
}

}  // namespace

const std::vector<AppTypeItem>& appTypeItems() {
    static const std::vector<AppTypeItem> rows = buildTable();
    return rows;
}

const AppTypeItem* findAppTypeItem(uint32_t id) {
    const std::vector<AppTypeItem>& rows = appTypeItems();
    auto row = std::find_if(rows.begin(), rows.end(), [id](const AppTypeItem& r) { return itemId(r.id) == id; });
    return row == rows.end() ? nullptr : &*row;
}

bool isIgnoredAppTypeItem(uint32_t id) {
    return std::any_of(std::begin(kIgnored), std::end(kIgnored), [id](Item item) { return itemId(item) == id; });
}
