// The SharePoint and Lotus Notes items: the SharePoint kinds of a subclient
// and its backup set, the version-2 database backup set, the archiving
// agent's migration settings and document pattern, the versions kept, the SQL
// and remote-blob-storage clients, and the Notes discovery by pattern.

#include "catalogue/AppType.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/SubclientFamilies.h"
#include "framework/ReleaseCheck.h"
#include "platform/entity/agents/ExtendedProperties.h"
#include "subclient/ItemWriters.h"
#include "subclient/SubclientHandlers.h"

#include <string>

namespace {

constexpr const char* kTag = SubclientEdit::kTag;
constexpr uint32_t kVersionsChanged = 0x530002B6;
constexpr uint32_t kSqlClientChanged = 0x5500042C, kRbsClientChanged = 0x5500042D;
constexpr uint32_t kDiscoveryOn = 0x53000451, kDiscoveryOff = 0x53000452, kPatternChanged = 0x53000453;
constexpr unsigned long kSharePointDatabaseRelease = 13, kSharePointDocumentRelease = 15;

// A SharePoint kind of the subclient, and of its backup set when the request
// names the backup set. The kind is only ever set.
class SharePointKind : public ItemWriter {
public:
    SharePointKind(unsigned long release, int (Subclient::*mark)(void*), int (BackupSet::*markBackupSet)(void*),
                   const char* failure)
        : m_release(release), m_mark(mark), m_markBackupSet(markBackupSet), m_failure(failure) {}

    ItemEnd apply(SubclientEdit& edit) const override {
        EvSubClient& sc = edit.sc;
        if (!isClientAtOrAboveRelease(sc.m_clientId, m_release, nullptr)) return ItemEnd::Next;
        if (!edit.flag()) return ItemEnd::Next;
        Subclient* subclient = requestSubclient(edit);
        if (!subclient) return ItemEnd::Next;
        if (int rc = (subclient->*m_mark)(edit.tran())) {
            edit.event.Error(kTag, m_failure, rc);
            return ItemEnd::Fail;
        }
        if (!sc.m_gotBackupSetName) return ItemEnd::Next;
        BackupSet* named = sc.m_appId.getBackupSet();
        unsigned long backupSetId = 0;
        if (named) named->getBackupSetId(backupSetId);
        BackupSet backupSet(backupSetId);
        backupSet.lookup(edit.tran());
        (backupSet.*m_markBackupSet)(edit.tran());
        backupSet.update(edit.tran());
        return ItemEnd::Next;
    }

private:
    unsigned long m_release;
    int (Subclient::*m_mark)(void*);
    int (BackupSet::*m_markBackupSet)(void*);
    const char* m_failure;
};

const SharePointKind kSharePointDatabase{kSharePointDatabaseRelease, &Subclient::setSPDB, &BackupSet::setSPDB,
                                         "Unable to setSPDB, error [%d]"};
const SharePointKind kOnDemandDocument{kSharePointDocumentRelease, &Subclient::setOnDemandSPDoc,
                                       &BackupSet::setOnDemandSPDoc, "Unable to setOnDemandSPDoc, error [%d]"};
const SharePointKind kSiteCollection{kSharePointDocumentRelease, &Subclient::setSPSiteCollection,
                                     &BackupSet::setSPSiteCollection, "Unable to setSPSiteCollection, error [%d]"};

ItemEnd sharePointDatabaseV2(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    if (sc.m_appType != AppType::SharePoint) return ItemEnd::Next;
    SharePointDocBackupSet backupSet(sc.m_backupSetId);
    backupSet.lookup(edit.tran());
    backupSet.setSPDBBackupsetV2(edit.flag(), edit.tran());
    backupSet.update(edit.tran());
    return ItemEnd::Next;
}

// A SharePoint archiving text of the subclient.
class ArchivingText : public ItemWriter {
public:
    using Getter = int (ExtendedProperties::*)(std::string&, void*);
    using Setter = int (ExtendedProperties::*)(const std::string&, void*);

    ArchivingText(Getter get, Setter set, uint32_t messageId, bool archiverToo, const char* getterFailure,
                  const char* setterFailure)
        : m_get(get),
          m_set(set),
          m_messageId(messageId),
          m_archiverToo(archiverToo),
          m_getterFailure(getterFailure),
          m_setterFailure(setterFailure) {}

    ItemEnd apply(SubclientEdit& edit) const override {
        EvSubClient& sc = edit.sc;
        const bool applies =
            sc.m_appType == AppType::SharePoint || (m_archiverToo && sc.m_appType == AppType::SharePointArchiver);
        if (!applies) return ItemEnd::Next;
        ExtendedProperties settings(sc.m_clientId, sc.m_appType, sc.m_instanceId, sc.m_backupSetId, sc.m_subclientId);
        std::string stored;
        if (int rc = (settings.*m_get)(stored, edit.tran()); rc && m_getterFailure) {
            edit.event.Error(kTag, m_getterFailure, rc);
            return ItemEnd::Fail;
        }
        const std::string wanted = edit.text();
        if (stored == wanted) return ItemEnd::Next;
        if (int rc = (settings.*m_set)(wanted, edit.tran())) {
            edit.event.Error(kTag, m_setterFailure, rc);
            return ItemEnd::Fail;
        }
        edit.recordChange(m_messageId, stored, wanted);
        return ItemEnd::Next;
    }

private:
    Getter m_get;
    Setter m_set;
    uint32_t m_messageId;
    bool m_archiverToo;
    const char *m_getterFailure, *m_setterFailure;
};

#define ARCHIVING_TEXT(NAME) &ExtendedProperties::get##NAME, &ExtendedProperties::set##NAME

const ArchivingText kMigrateOwner{ARCHIVING_TEXT(SharePointDMMigrateOwner), 0x530002B5, true,
                                  ITEM_RETURNED_FROM(getSharePointDMMigrateOwner),
                                  ITEM_RETURNED_FROM(setSharePointDMMigrateOwner)};
const ArchivingText kMigrateSite{ARCHIVING_TEXT(SharePointDMMigrateSite), 0x530002B4, true,
                                 ITEM_RETURNED_FROM(getSharePointDMMigrateSite),
                                 ITEM_RETURNED_FROM(setSharePointDMMigrateSite)};
const ArchivingText kMigrateDocType{ARCHIVING_TEXT(SharePointDMMigrateDocType), 0x530002B3, true, nullptr,
                                    ITEM_RETURNED_FROM(setSharePointDMMigrateDocType)};
const ArchivingText kDocPattern{ARCHIVING_TEXT(SharePointDocPattern), 0x530002B3, false, nullptr,
                                ITEM_RETURNED_FROM(setSharePointDocPattern)};

#undef ARCHIVING_TEXT

ItemEnd numberOfVersions(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    if (sc.m_appType != AppType::SharePointArchiver && sc.m_appType != AppType::SharePoint) return ItemEnd::Next;
    auto* conf = loadedOrSkipped(
        edit, dynamic_cast<MsExchangeSubclient*>(sc.returnSubclientConfByApptype(sc.m_appType, sc.m_backupSetId)));
    if (!conf) return ItemEnd::Next;
    int stored = 0;
    if (int rc = conf->getNumVersion(stored, edit.tran()); rc && rc != kEntityNotFound) {
        edit.event.Error(kTag, "Unable to setNumVersion, error [%d]", rc);
        return ItemEnd::Fail;
    }
    if (static_cast<uint32_t>(stored) == edit.number()) return ItemEnd::Next;
    if (int rc = conf->setNumVersion(static_cast<int>(edit.number()), edit.tran())) {
        edit.event.Error(kTag, "Unable to setNumVersion, error [%d]", rc);
        return ItemEnd::Fail;
    }
    edit.recordChange(kVersionsChanged, static_cast<unsigned long>(stored), edit.number());
    return ItemEnd::Next;
}

// The SQL or remote-blob-storage client of a SharePoint subclient, or of a
// SQL Server subclient of type 81 (`sqlServerToo`), whose new client is named
// by its stored name rather than by the name sent.
class SharePointClient : public ItemWriter {
public:
    using Getter = int (SubclientConf::*)(unsigned long&, void*);
    using Setter = int (SubclientConf::*)(unsigned long, void*);

    SharePointClient(Getter get, Setter set, uint32_t messageId, bool sqlServerToo, const char* name,
                     const char* failure)
        : m_get(get),
          m_set(set),
          m_messageId(messageId),
          m_sqlServerToo(sqlServerToo),
          m_name(name),
          m_failure(failure) {}

    ItemEnd apply(SubclientEdit& edit) const override {
        EvSubClient& sc = edit.sc;
        const bool sqlServer = m_sqlServerToo && AppTypeSet::sqlServerType81Agents(sc.m_appType);
        if (sc.m_appType != AppType::SharePoint && !sqlServer) return ItemEnd::Next;
        SubclientConf* conf =
            loadedOrSkipped(edit, sqlServer ? sc.m_appId.getSubclient()
                                            : sc.returnSubclientConfByApptype(sc.m_appType, sc.m_backupSetId));
        if (!conf) return ItemEnd::Next;
        unsigned long stored = 0;
        (conf->*m_get)(stored, edit.tran());
        const unsigned long wanted = edit.number();
        if (stored == wanted) return ItemEnd::Next;
        if (int rc = (conf->*m_set)(wanted, edit.tran())) {
            edit.event.Error(kTag, m_failure, rc);
            return ItemEnd::Fail;
        }
        char oldName[1024] = {}, newName[1024] = {};
        edit.names.getClientName(static_cast<int>(stored), oldName);
        if (sqlServer)
            edit.names.getClientName(static_cast<int>(wanted), newName);
        else
            edit.text(4).copy(newName, sizeof newName - 1);
        edit.recordChange(m_messageId, oldName, newName);
        edit.event.DebugLvl(kTag, 3, "Processed item [%s] value set [%ld] for subclient [%ld]", m_name,
                            static_cast<long>(wanted), static_cast<long>(sc.m_subclientId));
        return ItemEnd::Next;
    }

private:
    Getter m_get;
    Setter m_set;
    uint32_t m_messageId;
    bool m_sqlServerToo;
    const char *m_name, *m_failure;
};

const SharePointClient kSqlClient{&SubclientConf::getSharepointSqlClientId,
                                  &SubclientConf::setSharepointSqlClientId,
                                  kSqlClientChanged,
                                  false,
                                  "SHAREPOINT_SQL_CLIENT_ITEM",
                                  "Unable to setSharepointSqlClientId , error [%d]"};
const SharePointClient kRbsClient{&SubclientConf::getSharepointRBSClientId,
                                  &SubclientConf::setSharepointRBSClientId,
                                  kRbsClientChanged,
                                  true,
                                  "SHAREPOINT_RBS_STORE_CLIENT",
                                  "Unable to setSharepointRBSClientId , error [%d]"};

// The Notes subclient of the request, for the agents that discover databases.
LotusNotesSubclient* notesSubclient(SubclientEdit& edit) {
    const unsigned long type = edit.sc.m_appType;
    if (!AppTypeSet::notesDiscoveryAgents(type) && type != AppType::LotusNotesDataMigrator) return nullptr;
    return dynamic_cast<LotusNotesSubclient*>(edit.sc.m_appId.getSubclient());
}

ItemEnd notesDiscoveryEnabled(SubclientEdit& edit) {
    LotusNotesSubclient* notes = notesSubclient(edit);
    if (!notes) return ItemEnd::Next;
    bool stored = true;
    if (int rc = notes->getAutoDiscoverPatternEnabled(stored, edit.tran()); rc && rc != kEntityNotFound) {
        edit.event.Error(kTag, "Error [%d] returned from getautodiscoverenabled ", rc);
        return ItemEnd::Fail;
    }
    const bool wanted = edit.flag();
    if (stored == wanted) return ItemEnd::Next;
    if (int rc = notes->setAutoDiscoverPatternEnabled(wanted, edit.tran())) {
        edit.event.Error(kTag, "Error [%d] returned from setautodiscoverenabled ", rc);
        return ItemEnd::Fail;
    }
    edit.recordFlag(wanted ? kDiscoveryOn : kDiscoveryOff, false);
    return ItemEnd::Next;
}

ItemEnd notesDiscoveryPattern(SubclientEdit& edit) {
    LotusNotesSubclient* notes = notesSubclient(edit);
    if (!notes) return ItemEnd::Next;
    std::string stored;
    if (int rc = notes->getAutoDiscoverPattern(stored, edit.tran()); rc && rc != kEntityNotFound) {
        edit.event.Error(kTag, ITEM_RETURNED_FROM(getAutoDiscoverPattern), rc);
        return ItemEnd::Fail;
    }
    const std::string wanted = edit.text();
    if (stored == wanted) return ItemEnd::Next;
    if (int rc = notes->setAutoDiscoverPattern(wanted, edit.tran())) {
        edit.event.Error(kTag, ITEM_RETURNED_FROM(setAutoDiscoverPattern), rc);
        return ItemEnd::Fail;
    }
    edit.recordChange(kPatternChanged);
    return ItemEnd::Next;
}

const ItemBody kSharePointDatabaseV2{sharePointDatabaseV2}, kNumberOfVersions{numberOfVersions},
    kNotesDiscoveryEnabled{notesDiscoveryEnabled}, kNotesDiscoveryPattern{notesDiscoveryPattern};

constexpr const char* kFamily = "SharePoint and Lotus Notes items";

}  // namespace

std::vector<EditorItem> sharePointNotesItemRows() {
    return {
        {Item::SharePointDatabase, "SHAREPOINT_DB_ITEM", kFamily, &kSharePointDatabase},
        {Item::OnDemandDocument, "ONDEMAND_SP_DOC_ITEM", kFamily, &kOnDemandDocument},
        {Item::SiteCollection, "SP_SITE_COLLECTION_ITEM", kFamily, &kSiteCollection},
        {Item::SharePointDatabaseV2, "SHAREPOINT_DB_BACKUPSET_V2_ITEM", kFamily, &kSharePointDatabaseV2},
        {Item::SharePointMigrateOwner, "SHAREPOINT_DM_MIGRATE_OWNER_ITEM", kFamily, &kMigrateOwner},
        {Item::SharePointMigrateSite, "SHAREPOINT_DM_MIGRATE_SITE_ITEM", kFamily, &kMigrateSite},
        {Item::SharePointMigrateDocType, "SHAREPOINT_DM_MIGRATE_DOCTYPE_ITEM", kFamily, &kMigrateDocType},
        {Item::SharePointDocPattern, "SHAREPOINT_DOC_PATTERN_ITEM", kFamily, &kDocPattern},
        {Item::NumVersions, "NUM_VERSIONS_ITEM", kFamily, &kNumberOfVersions},
        {Item::SharePointSqlClient, "SHAREPOINT_SQL_CLIENT_ITEM", kFamily, &kSqlClient},
        {Item::SharePointRbsClient, "SHAREPOINT_RBS_STORE_CLIENT", kFamily, &kRbsClient},
        {Item::NotesAutoDiscoverEnabled, "NOTES_AUTO_DISCOVER_ENABLED_ITEM", kFamily, &kNotesDiscoveryEnabled},
        {Item::NotesAutoDiscoverPattern, "NOTES_AUTO_DISCOVER_PATTERN_ITEM", kFamily, &kNotesDiscoveryPattern},
    };
}
