// The database-archiving items: the archive configuration of a SQL Server or
// Oracle subclient, and the Oracle subclient type.

#include "catalogue/items/DatabaseLookups.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "subclient/DatabaseItemSupport.h"

#include <string>

namespace {

using database_items::failed;

constexpr const char* kTag = SubclientEdit::kTag;
constexpr const char* kFamily = "Database archive options and Oracle subclient type items";
constexpr uint32_t kSqlServer = 81;
constexpr int kNotSet = 0x80001, kNoneStored = 100;

// The history-connect password of the stored configuration goes into a
// request that carries none.
void keepStoredPassword(App::DatabaseArchiveOptions& request, const std::string& storedXml) {
    namespace User = Common::UserPasswordFields;
    const auto* user =
        request.getObjectAccessor<Common::UserPassword>(false, App::DatabaseArchiveOptionsFields::historyConnectUser);
    if (user && user->isSet(User::password)) {
        EvDebug::DebugLvl(kTag, 10,
                          "Password for history connect user populated by GUI in the message. Use it to update "
                          "subclient:%s",
                          request.logXML().c_str());
        return;
    }
    EvDebug::DebugLvl(kTag, 5, "Password for history connect user NOT found in the GUI message");
    App::DatabaseArchiveOptions stored;
    const Common::UserPassword* storedUser = stored.unserialize(storedXml) == 0
                                                 ? stored.getObjectAccessor<Common::UserPassword>(
                                                       false, App::DatabaseArchiveOptionsFields::historyConnectUser)
                                                 : nullptr;
    if (!storedUser || !storedUser->isSet(User::password)) {
        EvDebug::DebugLvl(kTag, 5,
                          "Password is empty in existing subclient configuration also. So, no need to update the "
                          "password in xml (Arch user same as Instance level user)");
        return;
    }
    FkProtectedText password = storedUser->getpstringobject(User::password.pos, User::password.num);
    password.encryptionType = 5;
    request.getObjectAccessor<Common::UserPassword>(true, App::DatabaseArchiveOptionsFields::historyConnectUser)
        ->setpstringobject(User::password, password);
    EvDebug::DebugLvl(kTag, 5,
                      "Password not received from GUI, but present in existing subclient config xml. So, use the one "
                      "from existing subclient xml");
}

// A synthetic-full setting of a SQL Server subclient, recorded when it changes.
ItemEnd synthFullSetting(SubclientEdit& edit, MsSqlSubclient& subclient, int (MsSqlSubclient::*get)(int&, void*),
                         int (MsSqlSubclient::*set)(int, void*), int wanted, const char* changing,
                         const char* setFailure, bool updateWhenNotSet) {
    int stored = 0;
    const int rc = (subclient.*get)(stored, edit.tran());
    if (rc == kNotSet && updateWhenNotSet)
        EvDebug::DebugLvl(kTag, 5,
                          "Number of Days of Synth Full Versions property is not set for the subclient. Will update "
                          "the subclient.");
    else if (stored == wanted)
        return ItemEnd::Next;
    EvDebug::DebugLvl(kTag, 5, changing, stored, wanted);
    if (int set_rc = (subclient.*set)(wanted, edit.tran())) return failed(edit, setFailure, set_rc);
    edit.recordChange(0x53000434, stored, wanted);
    return ItemEnd::Next;
}

ItemEnd sqlServerArchiveSettings(SubclientEdit& edit, const App::DatabaseArchiveOptions& request) {
    auto* subclient = database_items::subclientAs<MsSqlSubclient>(edit);
    if (!subclient) return ItemEnd::Next;
    using S = MsSqlSubclient;
    if (ItemEnd end =
            synthFullSetting(edit, *subclient, &S::GetKeepOlderSynthFullVersions, &S::SetKeepOlderSynthFullVersions, 1,
                             "Old [%d], new [%d], updating keep older synthful versions property of subclient.",
                             ITEM_RETURNED_FROM(SetKeepOlderSynthFullVersions), false);
        end != ItemEnd::Next)
        return end;
    if (ItemEnd end =
            synthFullSetting(edit, *subclient, &S::GetNumberOfSynthFullVersions, &S::SetNumberOfSynthFullVersions, 0,
                             "Old [%d], new [%d], updating number of synth full versions property of subclient.",
                             ITEM_RETURNED_FROM(SetNumberOfSynthFullVersions), false);
        end != ItemEnd::Next)
        return end;
    if (request.isSet(App::DatabaseArchiveOptionsFields::synthFullVersionDays))
        if (ItemEnd end = synthFullSetting(
                edit, *subclient, &S::GetNumberOfDaysOfSynthFullVersions, &S::SetNumberOfDaysOfSynthFullVersions,
                static_cast<int>(request.getint64(App::DatabaseArchiveOptionsFields::synthFullVersionDays)),
                "Old [%d], new [%d], updating Number of Days of Synth Full Versions property of subclient.",
                ITEM_RETURNED_FROM(SetNumberOfDaysOfSynthFullVersions), true);
            end != ItemEnd::Next)
            return end;
    BackupSet backupSet(edit.sc.m_backupSetId);
    unsigned long client = 0;
    const int rc = backupSet.lookup(nullptr);
    if (rc == 0) backupSet.getClientIdForBackupSet(client);
    if (client == 0) {
        edit.event.Error(kTag, "Failed to get clientId for backupset %d:rc=%d", static_cast<int>(edit.sc.m_backupSetId),
                         rc);
        return ItemEnd::Fail;
    }
    bool indexingV2 = false;
    if (int read = ClientProperties(client).getUseIndexingV2ForMSSQL(indexingV2, edit.tran()))
        return failed(edit, ITEM_RETURNED_FROM(getUseIndexingV2ForMSSQL), read);
    if (!indexingV2)
        if (int enabled = EvSubClient::EnableIndexingV2UsingSP(
                static_cast<int>(kSqlServer), static_cast<int>(edit.sc.m_subclientId), static_cast<int>(client), 0))
            return failed(edit, ITEM_RETURNED_FROM(EnableIndexingV2UsingSP), enabled);
    return ItemEnd::Next;
}

template <class Conf>
ItemEnd archiveOptions(SubclientEdit& edit, Conf& conf) {
    std::string storedXml;
    if (int rc = conf.getDBArchiveConfigOptionsXML(storedXml, edit.tran());
        rc != 0 && rc != kNoneStored && !SubclientEdit::readsAsDefault(rc))
        return failed(edit, ITEM_RETURNED_FROM(getDBArchiveConfigOptionsXML), rc);
    App::DatabaseArchiveOptions request;
    std::string xml = edit.text();
    if (!edit.names.preProcessXMLStringForPassword(edit.request, request, xml)) {
        // the request's passwords stay out of the log
        edit.event.Error(kTag, "Unable to preprocess the xml for password for DatabaseArchiveOptions:[%s]",
                         request.logXML().c_str());
        return ItemEnd::Fail;
    }
    EvDebug::DebugLvl(kTag, 10, "New DbArchiveContentXML=%s", request.logXML().c_str());
    keepStoredPassword(request, storedXml);
    request.serialize(xml, true);
    if (xml == storedXml) {
        EvDebug::DebugLvl(kTag, 5, "Old and new config XML same. Not updating the subclient");
    } else {
        EvDebug::DebugLvl(kTag, 5, "call setDBArchiveConfigOptionsXML");
        if (int rc = conf.setDBArchiveConfigOptionsXML(xml, edit.tran()))
            return failed(edit, ITEM_RETURNED_FROM(setDBArchiveConfigOptionsXML), rc);
    }
    return edit.sc.m_appType == kSqlServer ? sqlServerArchiveSettings(edit, request) : ItemEnd::Next;
}

ItemEnd archiveOptionsItem(SubclientEdit& edit) {
    if (edit.sc.m_appType == kSqlServer) {
        auto* backpack = database_items::slot<MsSqlBackpack>(edit);
        return backpack ? archiveOptions(edit, *backpack) : ItemEnd::Next;
    }
    auto* oracle = database_items::slot<OracleBackpack>(edit);
    return oracle ? archiveOptions(edit, *oracle) : ItemEnd::Next;
}

// The type is stored as its decimal text.
ItemEnd oracleSubclientTypeItem(SubclientEdit& edit) {
    auto* oracle = database_items::slot<OracleBackpack>(edit);
    if (!oracle) return ItemEnd::Next;
    if (int rc = oracle->setSubclientType(std::to_string(edit.number()), edit.tran())) {
        edit.event.Error(SubclientEdit::kTag, "Error [%d] returned from setSubclientType", rc);
        return ItemEnd::Fail;
    }
    return ItemEnd::Next;
}

const ItemBody kOracleSubclientType{oracleSubclientTypeItem}, kArchiveOptions{archiveOptionsItem};

}  // namespace

std::vector<EditorItem> databaseArchiveItemRows() {
    return {
        {Item::DatabaseSubclientType, "ORACLE_SUBCLIENT_TYPE_ITEM", kFamily, &kOracleSubclientType},
        {Item::ArchiveConfigOptions, "DB_ARCHIVE_CONFIG_OPTIONS_ITEM", kFamily, &kArchiveOptions},
    };
}
