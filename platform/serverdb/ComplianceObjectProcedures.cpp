// Native bodies of the compliance objects' procedures: tags, legal holds,
// compliance-director policies, record centers, record connectors and review
// sets (containers), each kind a table of ours (id, owner userId, name,
// description) named by one row below, each procedure a row of its kind and
// action. Every procedure takes the caller's user id, a locale id (read by
// none) and the request document.
//
// Who may do what: the administrator (user 1) lists and changes every
// object; any other user lists the objects they made and changes only those.
// A refusal answers a KZGui_GenericResp whose code is the missing
// permission's message (its text the caller's catalogue gives) and changes
// nothing; a request that cannot be read or an object without a name fails.

#include "catalogue/messages/Common.h"
#include "msg/KZGui.h"
#include "msg/Qr8ContentIndexing.h"
#include "platform/msg/FkMessageRegistry.h"
#include "platform/serverdb/ServerProcedures.h"

#include <string>
#include <vector>

namespace {

namespace Q = Qr8ContentIndexing;

constexpr long long kAdministrator = 1;
constexpr int kCompliance = 14;
enum Operation : long long { kCreate = 1, kUpdate = 2, kDelete = 3 };

// A kind of object: its table and columns, and its record and list messages.
struct ObjectKind {
    const char* table;
    const char* idColumn;
    const char* nameColumn;
    int recordClass;
    FkField id, name, description;
};

const ObjectKind kTags{
    "Qr8Tag", "tagId", "tagName", 60001, Q::TagFields::tagId, Q::TagFields::tagName, Q::TagFields::description};
const ObjectKind kLegalHolds{"Qr8LegalHold",
                             "legalHoldId",
                             "legalHoldName",
                             60002,
                             Q::LegalHoldFields::legalHoldId,
                             Q::LegalHoldFields::legalHoldName,
                             Q::LegalHoldFields::description};
const ObjectKind kPolicies{"SchedCompliancePolicy",
                           "policyId",
                           "policyName",
                           179,
                           Q::Record179Fields::policyId,
                           Q::Record179Fields::policyName,
                           Q::Record179Fields::description};
const ObjectKind kRecordCenters{"Qr8RecordCenter",
                                "recordCenterId",
                                "recordCenterName",
                                60003,
                                Q::RecordCenterFields::recordCenterId,
                                Q::RecordCenterFields::recordCenterName,
                                Q::RecordCenterFields::description};
const ObjectKind kRecordConnectors{"Qr8RecordConnector",
                                   "recordConnectorId",
                                   "recordConnectorName",
                                   60004,
                                   Q::RecordConnectorFields::recordConnectorId,
                                   Q::RecordConnectorFields::recordConnectorName,
                                   Q::RecordConnectorFields::description};
const ObjectKind kContainers{"Qr8Container",
                             "containerId",
                             "containerName",
                             60000,
                             Q::ContainerFields::containerId,
                             Q::ContainerFields::containerName,
                             Q::ContainerFields::description};

enum class Action {
    Operation,   // the operation at 1#1 on the record at 2#2; answers the record
    DeleteList,  // deletes each record of the list at `records`; answers nothing
    List,        // answers the caller's objects
    Detail,      // answers the object of the record at `records`, as a list of one
};

struct ObjectProcedure {
    const char* name;
    const ObjectKind& kind;
    Action action;
    int requestClass;
    int records;  // the request's record field (its position and number), 0 for none
    int answer;   // the answer of a list or a detail, its records at 1#1
};

const ObjectProcedure kProcedures[] = {
    {"Qr8PerformTagOperation", kTags, Action::Operation, 271, 2, 0},
    {"Qr8GetTagList", kTags, Action::List, 272, 0, 273},
    {"Qr8PerformTagDelete", kTags, Action::DeleteList, 49, 1, 0},
    {"Qr8PerformLegalHoldOperation", kLegalHolds, Action::Operation, 51, 2, 0},
    {"Qr8GetLegalHoldList", kLegalHolds, Action::List, 54, 0, 55},
    {"Qr8PerformLegalHoldDelete", kLegalHolds, Action::DeleteList, 53, 1, 0},
    {"SchedComplianceDirector", kPolicies, Action::Operation, 180, 2, 0},
    {"SchedGetComplianceDirectorList", kPolicies, Action::List, 183, 0, 184},
    {"SchedDeleteComplianceDirectorList", kPolicies, Action::DeleteList, 181, 1, 0},
    {"SchedGetComplianceDirectorDetail", kPolicies, Action::Detail, 90, 1, 185},
    {"Qr8PerformRecordCenterOperation", kRecordCenters, Action::Operation, 97, 2, 0},
    {"Qr8GetRecordCenterList", kRecordCenters, Action::List, 93, 0, 94},
    {"Qr8PerformRecordConnectorCreate", kRecordConnectors, Action::Operation, 99, 2, 0},
    {"Qr8GetRecordConnectorList", kRecordConnectors, Action::List, 102, 0, 103},
    {"Qr8PerformRecordConnectorOperation", kRecordConnectors, Action::Operation, 101, 2, 0},
    {"Qr8PerformContainerOperation", kContainers, Action::Operation, 187, 2, 0},
    {"Qr8GetContainerList", kContainers, Action::List, 193, 0, 194},
    {"Qr8PerformContainerDelete", kContainers, Action::DeleteList, 191, 1, 0},
};

// One call of a procedure: its row, the caller and the statements on the kind's table.
class ObjectCall {
public:
    ObjectCall(const ObjectProcedure& procedure, ProcedureCall& call, std::string* error)
        : m_procedure(procedure), m_kind(procedure.kind), m_call(call), m_error(error) {}

    int run() {
        const std::vector<DbValue>& args = m_call.args();
        if (args.size() != 3)
            return fail(std::string(m_procedure.name) + " takes a user id, a locale id and a request document");
        m_userId = args[0].asInt64();
        FkMessageBase request(kCompliance, m_procedure.requestClass);
        if (request.unserialize(args[2].asText()) != 0)
            return fail(std::string(m_procedure.name) + ": the request document cannot be read");
        switch (m_procedure.action) {
        case Action::Operation: return operate(request);
        case Action::DeleteList: return deleteList(request);
        case Action::List: return list("");
        case Action::Detail: return detail(request);
        }
        return fail(std::string(m_procedure.name) + ": no such action");
    }

private:
    int fail(const std::string& text) {
        *m_error = text;
        return 1;
    }
    int failed(int status) {
        *m_error = m_call.error();
        return status;
    }

    std::string table() const { return m_kind.table; }
    std::string id() const { return m_kind.idColumn; }

    // The owner of object `objectId`: 0 and `*found` false when there is none.
    int ownerOf(long long objectId, bool* found, long long* owner) {
        std::vector<DbRow> rows;
        if (int rc = m_call.query("SELECT userId FROM " + table() + " WHERE " + id() + " = ?1", {objectId}, &rows))
            return failed(rc);
        *found = !rows.empty();
        *owner = *found ? rows[0][0].asInt64() : 0;
        return 0;
    }

    bool mayChange(long long owner) const { return m_userId == kAdministrator || owner == m_userId; }

    int refuse() {
        KZGui::GenericResp refusal;
        refusal.setint64(KZGui::GenericRespFields::errorCode,
                         static_cast<long long>(Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION));
        return m_call.answerXml(refusal, m_procedure.name, m_error);
    }

    int missing(long long objectId) {
        return fail(std::string(m_procedure.name) + ": object [" + std::to_string(objectId) + "] does not exist");
    }

    int operate(FkMessageBase& request) {
        const long long operation = request.getint64(1, 1);
        FkMessageBase* record = request.getObjectAccessor(false, m_procedure.records, m_procedure.records);
        if (!record) return fail(std::string(m_procedure.name) + ": the request names no object");
        long long objectId = record->getint64(m_kind.id);
        const std::string name = record->getstring(m_kind.name), description = record->getstring(m_kind.description);
        if (operation != kCreate) {
            bool found = false;
            long long owner = 0;
            if (int rc = ownerOf(objectId, &found, &owner)) return rc;
            if (!found) return missing(objectId);
            if (!mayChange(owner)) return refuse();
        }
        if (operation != kDelete && name.empty())
            return fail(std::string(m_procedure.name) + ": the object has no name");
        std::vector<DbRow> kept;
        int rc = 0;
        if (operation == kCreate) {
            rc = m_call.execute(
                "INSERT INTO " + table() + " (userId, " + m_kind.nameColumn + ", description) VALUES (?1, ?2, ?3)",
                {m_userId, name, description});
            if (rc == 0) rc = m_call.query("SELECT last_insert_rowid()", {}, &kept);
            if (rc == 0) objectId = kept[0][0].asInt64();
        } else if (operation == kUpdate) {
            rc = m_call.execute(
                "UPDATE " + table() + " SET " + m_kind.nameColumn + " = ?2, description = ?3 WHERE " + id() + " = ?1",
                {objectId, name, description});
        } else if (operation == kDelete) {
            rc = m_call.query("SELECT " + std::string(m_kind.nameColumn) + ", description FROM " + table() + " WHERE " +
                                  id() + " = ?1",
                              {objectId}, &kept);
            if (rc == 0) rc = m_call.execute("DELETE FROM " + table() + " WHERE " + id() + " = ?1", {objectId});
        } else {
            return fail(std::string(m_procedure.name) + ": operation [" + std::to_string(operation) + "] is not known");
        }
        if (rc) return failed(rc);
        FkMessageBase answer(kCompliance, m_kind.recordClass);
        answer.setint64(m_kind.id, objectId);
        answer.setstring(m_kind.name, operation == kDelete ? kept[0][0].asText() : name);
        answer.setstring(m_kind.description, operation == kDelete ? kept[0][1].asText() : description);
        return m_call.answerXml(answer, m_procedure.name, m_error);
    }

    int deleteList(FkMessageBase& request) {
        std::vector<FkMessageBase>* records =
            request.getlistobject(m_procedure.records, m_procedure.records, 0, 0, true);
        for (const FkMessageBase& record : *records) {
            bool found = false;
            long long owner = 0;
            const long long objectId = record.getint64(m_kind.id);
            if (int rc = ownerOf(objectId, &found, &owner)) return rc;
            if (!found) return missing(objectId);
            if (!mayChange(owner)) return refuse();
        }
        const int rc = m_call.allOrNothing([&] {
            for (const FkMessageBase& record : *records)
                if (int step = m_call.execute("DELETE FROM " + table() + " WHERE " + id() + " = ?1",
                                              {record.getint64(m_kind.id)}))
                    return step;
            return 0;
        });
        if (rc) return failed(rc);
        m_call.result.push_back({DbValue(std::string())});
        return 0;
    }

    // The caller's objects (`only` narrows them to one id), in id order; an
    // empty text for a detail that finds none.
    int list(const std::string& only, long long onlyId = 0) {
        FkMessageBase answer(kCompliance, m_procedure.answer);
        std::vector<FkMessageBase>& objects = *answer.getlistobject(1, 1, 0, 0, true);
        bool decodable = true;
        const std::string sql = "SELECT " + id() + ", " + m_kind.nameColumn + ", description FROM " + table() +
                                " WHERE (?1 = ?2 OR userId = ?1)" + only + " ORDER BY " + id();
        if (int rc = m_call.eachRow(sql, {m_userId, kAdministrator, onlyId},
                                    [&](const DbResult& row) { decodable = add(objects, row) && decodable; }))
            return failed(rc);
        if (!only.empty() && objects.empty()) {
            m_call.result.push_back({DbValue(std::string())});
            return 0;
        }
        // Handed over as a message, unless the decoder would not read it back
        // from its text: that one is answered as its text, which its reader
        // then fails to read.
        if (!decodable) return m_call.answerXml(answer, m_procedure.name, m_error);
        m_call.answerDocument(std::move(answer), m_procedure.name);
        return 0;
    }

    // The object of `row` made at the end of `objects`, with room for its
    // fields, set in their order (every kind's: id, description, name);
    // whether the decoder reads its values back.
    bool add(std::vector<FkMessageBase>& objects, const DbResult& row) const {
        const long long objectId = row.int64At(0);
        const std::string_view name = rowText(row, 1), description = rowText(row, 2);
        FkMessageBase& object = objects.emplace_back(kCompliance, m_kind.recordClass);
        object.reserveFields(3, name.size() + description.size() + 2);
        object.setint64(m_kind.id, objectId);
        object.setstring(m_kind.description, description);
        object.setstring(m_kind.name, name);
        return fkNumberReadsBack(m_kind.id, objectId) && fkTextReadsBack(m_kind.name, name) &&
               fkTextReadsBack(m_kind.description, description);
    }

    int detail(FkMessageBase& request) {
        FkMessageBase* record = request.getObjectAccessor(false, m_procedure.records, m_procedure.records);
        return list(" AND " + id() + " = ?3", record ? record->getint64(m_kind.id) : 0);
    }

    const ObjectProcedure& m_procedure;
    const ObjectKind& m_kind;
    ProcedureCall& m_call;
    std::string* m_error;
    long long m_userId = 0;
};

const bool kRegistered = [] {
    for (const ObjectProcedure& procedure : kProcedures)
        ServerProcedures::registerNative(procedure.name, [&procedure](ProcedureCall& call, std::string* error) {
            return ObjectCall(procedure, call, error).run();
        });
    return true;
}();

}  // namespace
