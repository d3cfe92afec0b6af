// The pluggable databases of an Oracle container database with the
// subclients that hold them (reply 10614), refreshed by the browse when asked
// or when nothing is stored, and the table spaces of one of them (reply
// 10615). Each group of the reply ends with an end item.

#include "Db/Proc/GetOraPDBs.h"
#include "agents/AgentsHandlers.h"
#include "agents/DataSetRequest.h"
#include "agents/RefreshingList.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/DatabaseBrowse.h"
#include "catalogue/items/Deletion.h"
#include "framework/LegacyFrame.h"

#include <ctime>
#include <string>

namespace {

using dbinstance::DataSetRecord;

constexpr const char* kPdbsTag = "EvAppMgr::onMsgGetPDBs";
constexpr const char* kPdbSpacesTag = "EvAppMgr::onMsgGetPDBsTableSpaces";
constexpr int kPdbsOfInstance = 20, kSpacesOfPdb = 5;

constexpr auto kGetPdbs = LegacyFrame<DataSetRecord>::tagged(kPdbsTag)
                              .replies(ReplyCode::PluggableDatabases)
                              .checksSession()
                              .defaults(dbinstance::localHalvorn)
                              .beginsReplyOnCall();
constexpr auto kGetPdbTableSpaces = LegacyFrame<DataSetRecord>::tagged(kPdbSpacesTag)
                                        .replies(ReplyCode::PdbTableSpaces)
                                        .defaults(dbinstance::localHalvorn);

void addHolder(LegacyItems& items, const GetOraPDBs_t& row) {
    if (row.sc_name[0] != '\0') items.addRecord(Item::SubclientEntry, static_cast<uint32_t>(row.sc_id), row.sc_name);
}

class PdbList {
public:
    PdbList(AgentsHandlers& manager, LegacyCall& call, const DataSetRecord& r)
        : m_call(call), m_r(r), m_list(manager, call, r), m_pdbs(nullptr) {}

    long run() {
        EvDebug::DebugLvl(kPdbsTag, 7, "begin onMsgGetPDBs");
        int rc = 0;
        if (!m_list.open([this] { return read(); }, rc)) return 0;
        if (rc != 0 && rc != 100) {
            EvDebug::Error(kPdbsTag, "Unable to get PDBs  DB Error Code = [%d] error = [%s]", rc,
                           m_pdbs.getErrorStr(rc).c_str());
            return 0;
        }
        LegacyItems& items = m_call.items();
        std::string pdb;
        long count = 0;
        while (rc == 0) {
            const GetOraPDBs_t& row = *m_pdbs.getDataPtr();
            if (pdb != row.name) {
                if (!pdb.empty()) endGroup(items);
                EvDebug::DebugLvl(kPdbsTag, 7, " add item PDB_ITEM [%s]", row.name);
                items.addText(Item::PdbName, row.name);
                pdb = row.name;
            }
            addHolder(items, row);
            ++count;
            rc = getNextRow(&m_pdbs, &m_rows, -1, 0);
        }
        if (!pdb.empty()) endGroup(items);
        return count;
    }

private:
    int read() {
        m_pdbs.setValues(static_cast<int>(m_r.instanceId), static_cast<int>(m_list.readTime()), m_list.restoreFlag(),
                         kPdbsOfInstance, "");
        m_rows = 0;
        return getNextRow(&m_pdbs, &m_rows, -1, 0);
    }

    static void endGroup(LegacyItems& items) {
        EvDebug::DebugLvl(kPdbsTag, 7, "Sending  END_ITEM");
        items.addEnd(0);
    }

    LegacyCall& m_call;
    const DataSetRecord& m_r;
    dbinstance::RefreshingList m_list;
    GetOraPDBs m_pdbs;
    int m_rows = 0;
};

// The end item follows the first row of each table space, so the later
// holders of a space come after it.
long sendPdbTableSpaces(LegacyCall& call, const DataSetRecord& r) {
    const bool restore = (r.flags & 1) != 0;
    const time_t at = restore && r.pointInTime != 0 ? static_cast<time_t>(r.pointInTime) : time(nullptr);
    GetOraPDBs spaces(nullptr);
    spaces.setValues(static_cast<int>(r.instanceId), static_cast<int>(at), restore ? 1 : 0, kSpacesOfPdb,
                     dbinstance::dataSetText(call.info()).c_str());
    int rows = 0;
    int rc = getNextRow(&spaces, &rows, -1, 0);
    if (rc != 0) {
        EvDebug::Error(kPdbSpacesTag, "Unable to get tablespace ");
        return 0;
    }
    LegacyItems& items = call.items();
    std::string space;
    long count = 0;
    while (rc == 0) {
        const GetOraPDBs_t& row = *spaces.getDataPtr();
        bool endPending = false;
        if (space != row.name) {
            EvDebug::DebugLvl(kPdbSpacesTag, 7, " add item TABLE_SPACE_ITEM [%s]", row.name);
            items.addText(Item::TableSpaceName, row.name);
            space = row.name;
            endPending = !space.empty();
        }
        addHolder(items, row);
        if (endPending) items.addEnd(0);
        ++count;
        rc = getNextRow(&spaces, &rows, -1, 0);
    }
    return count;
}

}  // namespace

long AgentsHandlers::onMsgGetPDBs(MessageInfo* info) {
    return runLegacyFrame(*this, kGetPdbs, info,
                          [&](LegacyCall& call, const DataSetRecord& r) { return PdbList(*this, call, r).run(); });
}

long AgentsHandlers::onMsgGetPDBsTableSpaces(MessageInfo* info) {
    return runLegacyFrame(*this, kGetPdbTableSpaces, info, sendPdbTableSpaces);
}
