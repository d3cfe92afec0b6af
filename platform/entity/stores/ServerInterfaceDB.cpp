#include "platform/entity/stores/ServerInterfaceDB.h"

#include "msg/Api.h"
#include "msg/KzEntities.h"
#include "platform/base/Utf8Cut.h"
#include "platform/db/DbSql.h"
#include "platform/db/TranWrapper.h"
#include "platform/entity/classes/EntityStore.h"
#include "platform/entity/rows/ClientRows.h"
#include "platform/entity/rows/EntityContentRows.h"
#include "platform/entity/rows/JobControllerFilterRows.h"

#include <vector>

namespace {

// The name column holds 1024 characters.
constexpr size_t kNameCharacters = 1024;

DBtran* transaction(void* tran) { return static_cast<DBtran*>(tran); }

// 0 when a filter of `id` is stored, 1 with a text when not, else the
// database's error.
int requireFilter(DBtran* tran, int64_t id, std::string& errorText) {
    std::vector<DbRow> rows;
    if (long status = JobControllerFilterRows::filter(tran, id, rows, errorText)) return static_cast<int>(status);
    if (!rows.empty()) return 0;
    errorText = "Table filter [" + std::to_string(id) + "] does not exist";
    return 1;
}

}  // namespace

int ServerInterfaceDB::setJobCtrlFilter(const JobCtrlFilterInfo& filter, std::string& errorText, int& storedId,
                                        void* tran) {
    DBtran* t = transaction(tran);
    const std::string name(utf8Prefix(filter.text1, kNameCharacters));
    const int64_t id = filter.values[0];
    const JobControllerFilterRows::Filter stored{name, filter.text2, filter.values[3], filter.values[1],
                                                 filter.values[2]};
    if (id == 0) {
        if (long status = JobControllerFilterRows::addFilter(t, stored, errorText)) return static_cast<int>(status);
        storedId = static_cast<int>(dbLastInsertId(t));
        return 0;
    }
    if (int status = requireFilter(t, id, errorText)) return status;
    if (long status = JobControllerFilterRows::updateFilter(t, id, stored, errorText)) return static_cast<int>(status);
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
        if (long status = JobControllerFilterRows::removeFilter(t, filter.values[0], errorText))
            return static_cast<int>(status);
    }
    return static_cast<int>(t.commitIfOwnTran(&errorText));
}

int ServerInterfaceDB::getJobCtrlFilterlList(std::list<JobCtrlFilterInfo>& filters, std::string& errorText,
                                             void* tran) {
    std::vector<DbRow> rows;
    if (long status = JobControllerFilterRows::filters(transaction(tran), rows, errorText))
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
    if (long status = JobControllerFilterRows::userFilters(transaction(tran), flag, userId, filterId, rows, errorText))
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
    return static_cast<int>(EntityContentRows::removeOrphanedSubclientContent(
        transaction(tran), static_cast<int>(EntityKind::Subclient), text));
}

int ServerInterfaceDB::SetClientRelease(unsigned long clientId, unsigned long releaseId, void* tran) {
    bool found = false;
    std::string error;
    if (long rc = ClientRows::setRelease(clientId, releaseId, found, static_cast<DBtran*>(tran), &error))
        return static_cast<int>(rc);
    return found ? 0 : -1;
}
