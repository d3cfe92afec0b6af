#pragma once
// What the stages of a company's deletion share: the kinds of entity a
// company owns, the names they are reported by, the audit records, the
// header and judging of the requests they send to other services, and the
// two forms of a stage (one request per entity, or one for all of them).

#include "platform/db/DBtable.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class FkMessageBase;

namespace CompanyCleanup {

// The kinds of entity, as the company's entity rows and the list procedure name them.
enum class EntityType : int {
    Client = 3,
    BackupSet = 6,
    Subclient = 7,
    Brankel = 11,
    StoragePolicy = 17,
    StoragePolicyCopy = 18,
    ClientGroup = 28,
    SchedulePolicy = 35,
    ScheduleTask = 68,
    Plan = 158,
    StoragePool = 160,
};

// The audit records of a company's deletion, each an operation and its message.
enum class Audit {
    CompanyDeleted,
    Plans,
    ClientGroups,
    Brankels,
    NonDataBearing,
    Clients,
    SchedulePolicies,
    StoragePolicies,
    StoragePools,
};

// A stored name as the deletion reports it: the text before the renaming's
// ": scheduled for deletion" (whole when it has none or begins with it).
std::string displayName(const std::string& stored);
// The names joined with ", ", empty ones left out.
std::string joinNames(const std::vector<std::string>& names);

// Ids read in one statement; a shorter chunk repeats its last id, so the text repeats.
constexpr size_t kIdsPerRead = 100;

// Calls `each` with every row of the table `T` whose `column` is one of `ids`,
// reading a chunk of ids at a time; false when a chunk could not be read to its end.
template <class T, class Each>
bool readByIds(const std::vector<int>& ids, const std::string& column, Each each) {
    std::string condition = column + " IN (";
    for (size_t i = 0; i < kIdsPerRead; ++i) condition += i ? ",%d" : "%d";
    condition += ")";
    for (size_t start = 0; start < ids.size(); start += kIdsPerRead) {
        std::vector<SqlArg> args;
        for (size_t i = 0; i < kIdsPerRead; ++i) args.emplace_back(ids[std::min(start + i, ids.size() - 1)]);
        T table(nullptr);
        table.newSetIsolationType(4);
        table.setWhereArgs(condition.c_str(), args.data(), args.size());
        int count = 0, status;
        while ((status = getNextRow(&table, &count, -1, 0)) == 0) each(*table.getDataPtr());
        if (status != 100) return false;
    }
    return true;
}

void logListingError(const std::string& what, int companyId, const std::string& error);

// Reads `column` of every row of the opened list into `ids`; false on a
// database error, logged as the listing of `what`.
template <class List, class Row>
bool listIds(List& list, int Row::*column, std::vector<int>& ids, const std::string& what, int companyId) {
    int count = 0, status;
    while ((status = getNextRow(&list, &count, -1, 0)) == 0) ids.push_back(list.getDataPtr()->*column);
    if (status == 100) return true;
    logListingError(what, companyId, list.getErrorStr(status));
    return false;
}

// The ids the company still owns of `type`; false on a database error.
bool companyEntities(int companyId, EntityType type, int selection, std::vector<int>& ids);
// The stored names of rows of the name tables, read once for the list (an
// id without a row has an empty name); none when the rows could not be read.
using Names = std::optional<std::vector<std::string>>;
Names clientNames(const std::vector<int>& ids);
Names clientGroupNames(const std::vector<int>& ids);
Names archiveGroupNames(const std::vector<int>& ids);
Names taskNames(const std::vector<int>& ids);
Names planNames(const std::vector<int>& ids);
// Logs that the names of the entities to delete could not be read.
void logNamesError(const char* tag, int companyId);

// Writes the record for `userId` with the texts as its arguments; one that
// names a company (entity type 61) names `companyId`.
void writeAudit(Audit audit, int userId, const std::vector<std::string>& texts, int companyId = 0);

// Field 0#0 of a request: the acting user, and the locale when asked for.
void setRequestHeader(FkMessageBase& request, int userId, bool withLocale);

// A request sent to the service that answers it.
struct SubRequest {
    bool written = true;    // false: the request could not be serialised, nothing was sent
    long result = 0;        // 0: handled, the reply in `reply`
    std::string reply;      // the reply, or the reason of a failure
    long code = 0;          // the reply's error code
    std::string errorText;  // the failure's text or the reply's
    bool succeeded = false;
};

// Sends the request as user `userId`; `succeeded` is left for the judging.
SubRequest sendRequest(int userId, const FkMessageBase& request);
// Judges the reply as an App::GenericResp: code below 1 is success.
void judgeAppResponse(SubRequest& sent);

// One entity of a per-entity stage: its id and name.
struct StageEntity {
    int id;
    std::string name;
};

// True when the plan library's Api::PrunePlanResp says the plan was deleted:
// no error list, or exactly one entry whose code is 0.
bool planPruned(const std::string& reply);

// A per-entity stage: the entities listed, each deleted in turn; the
// deleted ones' names make the audit text. Answers the failures; names that
// cannot be read fail every entity the stage would delete before any is.
struct PerEntityStage {
    const char* tag;
    EntityType listed;
    const char* nothingLine;  // level 1, with the company id; null: none
    const char* startLine;    // level 2, with the company id, when there are entities; null: none
    const char* successLine;  // with the company id, when nothing failed; null: none
    int successLevel;
    Audit audit;
    bool audited;
    // The names of the listed ids, in their order (read for the whole list).
    std::function<Names(const std::vector<int>&)> names;
    // Deletes one entity: true when deleted.
    std::function<bool(const StageEntity&)> remove;
    // Lists the ids instead of the entity rows of `listed`; false on a database error.
    std::function<bool(int companyId, std::vector<int>& ids)> list = nullptr;
    // An id `remove` passes over as done without deleting anything; null: none.
    std::function<bool(int id)> passedOver = nullptr;
};
int runPerEntityStage(const PerEntityStage& stage, int companyId, int userId, const std::string& companyName);

// A batched stage: every listed entity in one request. 1 when it failed.
struct BatchedStage {
    const char* tag;
    EntityType listed;
    int selection;
    const char* nothingLine;  // level 1, with the company id; null: none
    // Sends the request for `ids`; true when done.
    std::function<bool(const std::vector<int>& ids)> send;
};
int runBatchedStage(const BatchedStage& stage, int companyId);

}  // namespace CompanyCleanup
