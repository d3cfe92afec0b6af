#include "platform/entity/stores/ServerInterfaceDB.h"

#include "msg/Api.h"
#include "msg/KzEntities.h"
#include "platform/base/Utf8Cut.h"
#include "platform/db/DbSql.h"
#include "platform/db/TranWrapper.h"
#include "platform/entity/classes/EntityStore.h"

#include <vector>

namespace {

// The name column holds 1024 characters.
constexpr size_t kNameCharacters = 1024;

DBtran* transaction(void* tran) { return static_cast<DBtran*>(tran); }

// 0 when a filter of `id` is stored, 1 with a text when not, else the
// database's error.
int requireFilter(DBtran* tran, int64_t id, std::string& errorText) {
    std::vector<DbRow> rows;
    if (long status = dbQuery(tran, "SELECT 1 FROM APP_JobCtrlFilter WHERE id = ?1", {id}, &rows, &errorText))
        return static_cast<int>(status);
    if (!rows.empty()) return 0;
    errorText = "Table filter [" + std::to_string(id) + "] does not exist";
    return 1;
}

}  // namespace

int ServerInterfaceDB::setJobCtrlFilter(const JobCtrlFilterInfo& filter, std::string& errorText, int& storedId,
                                        void* tran) {
    DBtran* t = transaction(tran);
    const std::string name(utf8Prefix(filter.text1, kNameCharacters));
    const int64_t id = filter.values[0], owner = filter.values[1], number = filter.values[2], flag = filter.values[3];
    if (id == 0) {
        if (long status = dbExecute(t,
                                    "INSERT INTO APP_JobCtrlFilter (name, flag, userId, number, definition) "
                                    "VALUES (?1, ?2, ?3, ?4, ?5)",
                                    {name, flag, owner, number, filter.text2}, &errorText))
            return static_cast<int>(status);
        storedId = static_cast<int>(dbLastInsertId(t));
        return 0;
    }
    if (int status = requireFilter(t, id, errorText)) return status;
    if (long status = dbExecute(t,
                                "UPDATE APP_JobCtrlFilter SET name = ?2, flag = ?3, userId = ?4, number = ?5, "
                                "definition = ?6 WHERE id = ?1",
                                {id, name, flag, owner, number, filter.text2}, &errorText))
        return static_cast<int>(status);
    storedId = static_cast<int>(id);
    return 0;
}

int ServerInterfaceDB::removeTableFilter(int filterId, unsigned long, std::string& errorText, void* tran) {
    JobCtrlFilterInfo filter;
    filter.values[0] = filterId;
    return removeJobCtrlFilterlList({filter}, errorText, tran);
}

int ServerInterfaceDB::removeJobCtrlFilterlList(const std::list<JobCtrlFilterInfo>& filters, std::string& errorText,
                                                void* tran) {
    TranWrapper t(transaction(tran), "ServerInterfaceDB::removeJobCtrlFilterlList");
    if (long status = t.ensureTran(&errorText)) return static_cast<int>(status);
    for (const JobCtrlFilterInfo& filter : filters) {
        if (int status = requireFilter(t, filter.values[0], errorText)) return status;
        if (long status = dbExecute(t, "DELETE FROM APP_JobCtrlFilter WHERE id = ?1", {filter.values[0]}, &errorText))
            return static_cast<int>(status);
    }
    return static_cast<int>(t.commitIfOwnTran(&errorText));
}

int ServerInterfaceDB::getJobCtrlFilterlList(std::list<JobCtrlFilterInfo>& filters, std::string& errorText,
                                             void* tran) {
    std::vector<DbRow> rows;
    if (long status = dbQuery(transaction(tran),
                              "SELECT id, userId, flag, name, definition, number FROM APP_JobCtrlFilter ORDER BY id",
                              {}, &rows, &errorText))
        return static_cast<int>(status);
    for (const DbRow& row : rows) {
        JobCtrlFilterInfo filter;
        filter.values[0] = row[0].asInt64();
        filter.values[1] = row[1].asInt64();
        filter.values[2] = row[5].asInt64();
        filter.values[3] = row[2].asInt64();
        filter.text1 = row[3].asText();
        filter.text2 = row[4].asText();
        filters.push_back(std::move(filter));
    }
    return 0;
}

int ServerInterfaceDB::getTableFiltersList(int filterId, int flag, int userId, std::string& xml, std::string& errorText,
                                           void* tran) {
    std::vector<DbRow> rows;
    if (long status = dbQuery(transaction(tran),
                              "SELECT id, name, definition FROM APP_JobCtrlFilter WHERE flag = ?1 AND userId = ?2 "
                              "AND (?3 = 0 OR id = ?3) ORDER BY id",
                              {flag, userId, filterId}, &rows, &errorText))
        return static_cast<int>(status);
    namespace F = Api::TableFilterFields;
    Api::GetTableFiltersResponse response;
    std::vector<Api::TableFilter>& filters =
        *response.getlistobject<Api::TableFilter>(Api::GetTableFiltersResponseFields::tableFilters, true);
    for (const DbRow& row : rows) {
        Api::TableFilter filter;
        FkMessageBase& entity = *filter.getObjectAccessor(true, F::filterEntity);
        entity.setint64(KzEntities::TableFilterEntityFields::filterId, row[0].asInt64());
        entity.setstring(KzEntities::TableFilterEntityFields::filterName, row[1].asText());
        filter.setint64(F::flag, flag);
        filter.setstring(F::definition, row[2].asText());
        filter.getObjectAccessor(true, F::owner)->setint64(KzEntities::UserEntityFields::id, userId);
        filters.push_back(filter);
    }
    if (response.serialize(xml) != 0) {
        errorText = "The table filters could not be encoded.";
        return 1;
    }
    return 0;
}

int ServerInterfaceDB::sanitizeSubclientContent(std::string& text, void* tran) {
    text.clear();
    return static_cast<int>(
        dbExecute(transaction(tran),
                  "DELETE FROM APP_EntityContent WHERE ownerKind = ?1 AND NOT EXISTS (SELECT 1 FROM "
                  "APP_Application A WHERE A.id = APP_EntityContent.ownerId)",
                  {static_cast<int>(EntityKind::Subclient)}, &text));
}

int ServerInterfaceDB::SetClientRelease(unsigned long clientId, unsigned long releaseId, void* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = dbQuery(static_cast<DBtran*>(tran), "UPDATE APP_Client SET releaseId = ?2 WHERE id = ?1 RETURNING id",
                          {clientId, releaseId}, &rows, &error))
        return static_cast<int>(rc);
    return rows.empty() ? -1 : 0;
}
