// Native bodies of the storage and library summaries. Each takes the
// console's request document, reads the numbers it names from the root's
// attributes (bound as values, 0 when absent) and answers one document: the
// response element with the entity's facts as attributes and a child per row
// of each of its lists. A summary of an entity that does not exist answers
// the empty text; a text that is no XML document fails with 9400.

#include "platform/msg/XmlText.h"
#include "platform/serverdb/DocumentText.h"
#include "platform/serverdb/ServerProcedures.h"

#include <pugixml.hpp>

#include <string>
#include <vector>

namespace {

constexpr int kNotADocument = 9400;

// One list of the answer: a child element per row, its attributes named in
// column order.
struct SummaryList {
    const char* element;
    std::vector<const char*> attributes;
    std::string sql;
};

// One summary: the request's numbers (?1, ?2, ... in order, then the locale
// when the procedure takes one), the entity's row (none: the empty text; no
// statement: the root carries the request's numbers) and the lists.
struct SummaryBody {
    const char* procedure;
    const char* response;
    std::vector<const char*> inputs;
    bool takesLocale;
    std::string entity;
    std::vector<const char*> entityAttributes;
    std::vector<SummaryList> lists;
};

const std::string kLibrary = "SELECT LibraryId, AliasName FROM MMLibrary WHERE LibraryId = ?1";
const std::vector<const char*> kLibraryAttributes = {"libraryId", "libraryName"};
const std::string kPolicy = "SELECT id, name FROM archGroup WHERE id = ?1";
const std::vector<const char*> kPolicyAttributes = {"storagePolicyId", "storagePolicyName"};
// An administrative job whose operation is an auxiliary copy.
constexpr const char* kAuxiliaryCopy = "104";

const std::vector<SummaryBody>& summaryBodies() {
    static const std::vector<SummaryBody> bodies = {
        {"DbXMLStoragePolicySummary",
         "EVGui_StoragePolicySummaryResp",
         {"storagePolicyId"},
         true,
         "SELECT id, name, defaultCopy, ?2 FROM archGroup WHERE id = ?1",
         {"storagePolicyId", "storagePolicyName", "defaultCopyId", "locale"},
         {{"Copy",
           {"copyId", "copyName", "copyPrecedence", "isActive", "retentionDays", "jobs", "dataWritten"},
           "SELECT c.id, c.name, c.copy, c.isActive, ifnull(r.retentionDays, 0), "
           "(SELECT count(*) FROM archCopyJobData d WHERE d.copyId = c.id), "
           "(SELECT ifnull(sum(d.dataWritten), 0) FROM archCopyJobData d WHERE d.copyId = c.id) "
           "FROM archGroupCopy c LEFT JOIN archCopyRetention r ON r.copyId = c.id "
           "WHERE c.archGroupId = ?1 ORDER BY c.copy, c.id"}}},
        {"DbXMLStoragePolicyJobsSummary",
         "EVGui_StoragePolicyJobsSummaryResp",
         {"storagePolicyId"},
         false,
         kPolicy,
         kPolicyAttributes,
         {{"Job",
           {"jobId", "subclientId", "backupLevel", "status", "startTime", "endTime", "dataWritten"},
           "SELECT jobId, appId, bkpLevel, status, servStartDate, servEndDate, totalCompBytes FROM JMBkpStats "
           "WHERE dataArchGrpId = ?1 ORDER BY jobId, halvornId"}}},
        {"DbXMLRepMagneticLibSummary",
         "EVGui_LibrarySummaryResp",
         {"libraryId"},
         false,
         kLibrary,
         kLibraryAttributes,
         {{"MountPath",
           {"mountPathId", "mountPathName", "deviceName"},
           "SELECT m.MountPathId, m.MountPathName, ifnull(d.DeviceName, '') FROM MMMountPath m "
           "LEFT JOIN MMDevice d ON d.DeviceId = m.DeviceId WHERE m.LibraryId = ?1 ORDER BY m.MountPathId"}}},
        {"DbXMLRepMagneticLibJobsSummary",
         "EVGui_LibrarySummaryResp",
         {"libraryId"},
         false,
         kLibrary,
         kLibraryAttributes,
         {{"Job",
           {"jobId", "opType", "status", "startTime", "endTime", "dataWritten"},
           "SELECT jobId, opType, status, servStart, servEnd, TotalSize FROM JMAdminJobStatsTable "
           "WHERE LibraryID = ?1 ORDER BY jobId, halvornId"}}},
        {"DbXMLRepMagneticLibDataWrittenHistory",
         "EVGui_LibrarySummaryDataWrittenHistoryResp",
         {"libraryId", "fromTime", "toTime"},
         false,
         "SELECT LibraryId, AliasName, ?2, ?3 FROM MMLibrary WHERE LibraryId = ?1",
         {"libraryId", "libraryName", "fromTime", "toTime"},
         {{"Day",
           {"day", "jobs", "dataWritten"},
           "SELECT (servEnd / 86400) * 86400 AS day, count(*), sum(TotalSize) FROM JMAdminJobStatsTable "
           "WHERE LibraryID = ?1 AND servEnd >= ?2 AND (?3 = 0 OR servEnd <= ?3) GROUP BY day ORDER BY day"}}},
        {"DbXMLRepTapeLibSummary",
         "EVGui_TapeLibrarySummaryResp",
         {"libraryId"},
         false,
         kLibrary,
         kLibraryAttributes,
         {{"DrivePool",
           {"drivePoolId", "drivePoolName", "mediaServerId"},
           "SELECT DrivePoolId, DrivePoolName, ClientId FROM MMDrivePool WHERE LibraryId = ?1 ORDER BY DrivePoolId"},
          {"SpareGroup",
           {"spareGroupId", "spareGroupName", "trackedMedia"},
           "SELECT g.SpareGroupId, g.SpareGroupName, "
           "(SELECT count(*) FROM MMTrackedMedia t WHERE t.SpareGroupId = g.SpareGroupId) "
           "FROM MMSpareGroup g WHERE g.LibraryId = ?1 ORDER BY g.SpareGroupId"}}},
        {"DbXMLRepSILOSummary",
         "EVGui_SILOSummaryResp",
         {"storagePolicyId"},
         false,
         "",
         {},
         {{"SiloCopy",
           {"copyId", "copyName", "storagePolicyId", "storagePolicyName", "siloAppId", "siloStreams", "silosInCache"},
           "SELECT c.id, c.name, c.archGroupId, g.name, c.siloAppId, c.nSiloStreams, c.silosInCache "
           "FROM archGroupCopy c JOIN archGroup g ON g.id = c.archGroupId "
           "WHERE c.siloAppId > 0 AND (?1 = 0 OR c.archGroupId = ?1) ORDER BY c.id"}}},
        {"DbXMLRepAuxCopyJobSummary",
         "EVGui_ActiveAuxiliaryCopyJobResp",
         {"storagePolicyId"},
         false,
         "",
         {},
         {{"Job",
           {"jobId", "storagePolicyId", "storagePolicyName", "copyId", "status", "startTime", "totalObjects",
            "objectsDone", "dataWritten"},
           std::string("SELECT jobId, archGrpID, ifnull(archGrpName, ''), archGrpCopyID, status, servStart, "
                       "TotalObjects, ObjectsDone, TotalSize FROM JMAdminJobInfoTable WHERE opType = ") +
               kAuxiliaryCopy + " AND (?1 = 0 OR archGrpID = ?1) ORDER BY jobId, halvornId"}}},
    };
    return bodies;
}

// An element per row of `list` in the element open in `text`; 0, or the database's code.
int appendRows(ProcedureCall& call, DocumentText& text, const SummaryList& list, const std::vector<DbValue>& params) {
    return call.eachRow(list.sql, params,
                        [&](const DbResult& row) { text.element(list.element, list.attributes, row); });
}

int answerSummary(const SummaryBody& body, ProcedureCall& call, std::string* error) {
    const size_t arguments = body.takesLocale ? 2 : 1;
    pugi::xml_document request;
    if (call.args().size() != arguments || !loadedXml(request, call.args()[0].asText()) ||
        !request.document_element()) {
        *error = std::string(body.procedure) + " takes the request document";
        return kNotADocument;
    }
    pugi::xml_node asked = request.document_element();
    std::vector<DbValue> params;
    for (const char* input : body.inputs) params.push_back(DbValue(asked.attribute(input).as_llong(0)));
    if (body.takesLocale) params.push_back(DbValue(call.args()[1].asInt64()));

    DocumentText text;
    bool found = body.entity.empty();
    if (found) {
        text.open(body.response);
        for (size_t i = 0; i < body.inputs.size(); ++i) text.attribute(body.inputs[i], params[i].asText());
    } else if (int rc = call.eachRow(body.entity, params, [&](const DbResult& row) {
                   // The entity is read by its key: one row at most.
                   if (found) return;
                   found = true;
                   text.open(body.response);
                   text.attributes(body.entityAttributes, row);
               })) {
        *error = call.error();
        return rc;
    }
    if (found) {
        for (const SummaryList& list : body.lists)
            if (int rc = appendRows(call, text, list, params)) {
                *error = call.error();
                return rc;
            }
        text.close();
    }
    text.answerAs(call.result);
    return 0;
}

const bool kRegistered = [] {
    for (const SummaryBody& body : summaryBodies())
        ServerProcedures::registerNative(body.procedure, [&body](ProcedureCall& call, std::string* error) {
            return answerSummary(body, call, error);
        });
    return true;
}();

}  // namespace
