// The table spaces of an Oracle, Db2 or Informix instance with the
// subclients that hold them (reply 10002), refreshed by the browse when
// asked or when nothing is stored, and the data files of one table space
// (reply 10003). Each group of the reply ends with an end item.

#include "Db/Proc/GetOraTableSpace.h"
#include "agents/AgentsHandlers.h"
#include "agents/DataSetRequest.h"
#include "agents/RefreshingList.h"
#include "catalogue/AppType.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/DatabaseBrowse.h"
#include "catalogue/items/DatabaseLookups.h"
#include "catalogue/items/Db2Pages.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/InstancePages.h"
#include "framework/LegacyFrame.h"
#include "platform/base/FXPath.h"
#include "platform/entity/agents/OraDataFile.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvExternal.h"

#include <cstdio>
#include <list>
#include <string>

namespace {

using dbinstance::DataSetRecord;

constexpr const char* kSpacesTag = "EvAppMgr::onMsgGetTableSpace";
constexpr const char* kFilesTag = "EvAppMgr::onMsgGetDataFile";
constexpr size_t kDataFileTextSize = 2048;

constexpr auto kGetTableSpace = LegacyFrame<DataSetRecord>::tagged(kSpacesTag)
                                    .replies(ReplyCode::TableSpaces)
                                    .checksSession()
                                    .defaults(dbinstance::localHalvorn)
                                    .beginsReplyOnCall();
constexpr auto kGetDataFile =
    LegacyFrame<DataSetRecord>::tagged(kFilesTag).replies(ReplyCode::DataFiles).defaults(dbinstance::localHalvorn);

class TableSpaceList {
public:
    TableSpaceList(AgentsHandlers& manager, LegacyCall& call, const DataSetRecord& r)
        : m_call(call), m_r(r), m_list(manager, call, r), m_spaces(nullptr) {}

    long run() {
        EvDebug::DebugLvl(kSpacesTag, 7, "begin onMsgGetTableSpace");
        int rc = 0;
        if (!m_list.open([this] { return read(); }, rc)) return 0;
        long count = 0;
        if (rc == 0 || rc == 100) {
            if (m_r.appType == AppType::Oracle) containerItem();
            count = groups(rc);
            EvDebug::DebugLvl(kSpacesTag, 7, "end iterate through all tablespaces.");
            if (m_r.appType == AppType::Informix && !barStreams()) return 0;
        } else {
            EvDebug::Error(kSpacesTag, "Unable to get tablespaces DB Error Code = [%d] error = [%s]", rc,
                           m_spaces.getErrorStr(rc).c_str());
        }
        EvDebug::DebugLvl(kSpacesTag, 7, "End return tablespaces.");
        EvDebug::DebugLvl(kSpacesTag, 7, "end onMsgGetTableSpace");
        return count;
    }

private:
    // The first row, the query run anew.
    int read() {
        m_spaces.setValues(static_cast<int>(m_r.instanceId), static_cast<int>(m_r.backupSetId),
                           static_cast<int>(m_list.readTime()), m_list.restoreFlag());
        m_rows = 0;
        return getNextRow(&m_spaces, &m_rows, -1, 0);
    }

    void containerItem() {
        OracleInstance instance(m_r.instanceId);
        bool container = false;
        if (instance.lookup() != 0)
            EvDebug::Error(kSpacesTag, "Unable to lookup instance id [%lu]",
                           static_cast<unsigned long>(m_r.instanceId));
        else
            instance.getCDBInstance(container);
        const int32_t value = container ? 1 : 0;
        EvDebug::DebugLvl(kSpacesTag, 7, "Sending ORACLE_CDB_INSTANCE_ITEM [%u] = value [%d]",
                          itemId(Item::OracleCdbInstance), value);
        m_call.items().addInt(Item::OracleCdbInstance, static_cast<uint32_t>(value));
    }

    // A row opens a group when its database, space or second name differs
    // from the group's; the second name is kept only by the agents that send it.
    long groups(int rc) {
        LegacyItems& items = m_call.items();
        const bool secondName = AppTypeSet::backupSetTableSpaces(m_r.appType);
        const bool db2 = AppTypeSet::backupSetDb2(m_r.appType);
        std::string pdb, space, second;
        bool opened = false;
        long count = 0;
        while (rc == 0) {
            const GetOraTableSpace_t& row = *m_spaces.getDataPtr();
            if (pdb != row.pdbName || space != row.o_name || second != row.b_name) {
                if (m_rows > 1) items.addEnd(0);
                if (pdb != row.pdbName) {
                    EvDebug::DebugLvl(kSpacesTag, 7, " add item PDB_ITEM [%s]", row.pdbName);
                    items.addText(Item::PdbName, row.pdbName);
                    pdb = row.pdbName;
                }
                EvDebug::DebugLvl(kSpacesTag, 7, " add item TABLE_SPACE_ITEM [%s]", row.o_name);
                items.addText(Item::TableSpaceName, row.o_name);
                space = row.o_name;
                if (secondName) {
                    items.addText(Item::Db2ImageFirstNumber, row.b_name);
                    second = row.b_name;
                }
                if (db2) {
                    items.addInt(Item::TableSpaceOpType, static_cast<uint32_t>(row.opType));
                    items.addInt(Item::TableSpaceHighWaterMark, static_cast<uint32_t>(row.highwatermark));
                }
                opened = true;
            }
            if (row.sc_name[0] != '\0')
                items.addRecord(Item::SubclientEntry, static_cast<uint32_t>(row.sc_id), row.sc_name);
            ++count;
            rc = getNextRow(&m_spaces, &m_rows, -1, 0);
        }
        if (opened) items.addEnd(0);
        return count;
    }

    // False when the instance cannot be read: the reply ends as it is.
    bool barStreams() {
        InformixInstance instance(m_r.instanceId);
        if (instance.lookup() != 0) {
            EvDebug::Error(kSpacesTag, "failed to lookup instance %d", static_cast<int>(m_r.instanceId));
            return false;
        }
        int streams = 0;
        instance.getMaxBarStreams(streams);
        m_call.items().addInt(Item::InformixMaxBarStreams, static_cast<uint32_t>(streams));
        return true;
    }

    LegacyCall& m_call;
    const DataSetRecord& m_r;
    dbinstance::RefreshingList m_list;
    GetOraTableSpace m_spaces;
    int m_rows = 0;
};

// The Db2 agents send a data file's four numbers after its name.
std::string dataFileText(uint32_t appType, const OraDataFileGetProp_t& file) {
    if (!AppTypeSet::backupSetDb2(appType)) return file.name;
    char text[kDataFileTextSize];
    const char d = KZ_ALTERNATE_PATH_DELIMITER;
    std::snprintf(text, sizeof text, "%s%c%d%c%d%c%d%c%d", file.name.c_str(), d, file.numbers[0], d, file.numbers[1], d,
                  file.numbers[2], d, file.numbers[3]);
    return text;
}

long sendDataFiles(LegacyCall& call, const DataSetRecord& r) {
    const bool ownBackupSet = AppTypeSet::backupSetTableSpaces(r.appType);
    const unsigned long backupSet = ownBackupSet ? r.backupSetId : 0;
    OraDataFile files = (r.flags & 1) ? OraDataFile(r.instanceId, static_cast<time_t>(r.pointInTime), backupSet)
                                      : OraDataFile(r.instanceId, backupSet);
    if (int rc = files.StartList(dbinstance::dataSetText(call.info()))) {
        EvDebug::Error(kFilesTag, "Unable to get data files [%d] %s", rc, files.getErrorString().c_str());
        return 0;
    }
    LegacyItems& items = call.items();
    OraDataFileGetProp_t file;
    long count = 0;
    while (files.getNext(file) == 0) {
        EvDebug::DebugLvl(kFilesTag, 7, "DataFile = %s", file.name.c_str());
        items.addText(Item::DataFileName, dataFileText(r.appType, file));
        std::list<unsigned long> subclients;
        if (files.getSubClientList(subclients) == 0) {
            for (unsigned long subclient : subclients) {
                char name[256] = {};
                EvExternal(0).getSubclientNameOQ(static_cast<int>(subclient), name);
                items.addRecord(Item::SubclientEntry, static_cast<uint32_t>(subclient), name);
            }
        }
        items.addEnd(0);
        ++count;
    }
    return count;
}

}  // namespace

long AgentsHandlers::onMsgGetTableSpace(MessageInfo* info) {
    return runLegacyFrame(*this, kGetTableSpace, info, [&](LegacyCall& call, const DataSetRecord& r) {
        return TableSpaceList(*this, call, r).run();
    });
}

long AgentsHandlers::onMsgGetDataFile(MessageInfo* info) {
    return runLegacyFrame(*this, kGetDataFile, info, sendDataFiles);
}
