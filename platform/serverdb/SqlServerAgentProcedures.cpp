// Bodies of the SQL Server agent's device queries. Their list arguments are
// the text the batches paste: a list of N'...' literals, or numbers joined
// by ",". Here they are read as data (literals unquoted, numbers checked)
// and bound as JSON arrays; anything else is refused, never run.
// SqlGetDatabasesDevices takes a SQLjOV::GetSQLDatabasesDevicesReq as XML
// and answers, as one row of one text o_xml, a GetSQLDatabasesDevicesRsp
// listing the database backup records of the instance that hold one of the
// named databases and finished by the browse time (field 5 the record,
// field 8 its kind), in record order; no such record gives no row.

#include "msg/SQLjOV.h"
#include "platform/serverdb/ListRights.h"
#include "platform/serverdb/ServerProcedures.h"

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kSyntaxError = 102;  // the server's "Incorrect syntax" error

std::string jsonText(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + '"';
}

void skipBlanks(const std::string& s, size_t* i) {
    while (*i < s.size() && std::isspace(static_cast<unsigned char>(s[*i]))) ++*i;
}

// "N'a', N'b''c'" or "''" as the JSON array ["a","b'c"] (or [""]); false
// when the text is not such a list.
bool literalList(const std::string& list, std::string* json) {
    *json = "[";
    size_t i = 0;
    for (bool first = true;; first = false) {
        skipBlanks(list, &i);
        if (i < list.size() && (list[i] == 'N' || list[i] == 'n')) ++i;
        if (i >= list.size() || list[i] != '\'') return false;
        std::string value;
        for (++i;; ++i) {
            if (i >= list.size()) return false;
            if (list[i] == '\'') {
                if (i + 1 < list.size() && list[i + 1] == '\'') {
                    value += '\'';
                    ++i;
                    continue;
                }
                ++i;
                break;
            }
            value += list[i];
        }
        *json += (first ? "" : ",") + jsonText(value);
        skipBlanks(list, &i);
        if (i == list.size()) break;
        if (list[i++] != ',') return false;
    }
    *json += "]";
    return true;
}

// "10,11" as the JSON array [10,11]; false for an empty list or anything
// that is not whole numbers joined by ",".
bool numberList(const std::string& list, std::string* json) {
    *json = "[";
    size_t start = 0;
    while (true) {
        size_t end = list.find(',', start);
        std::string item = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
        size_t digits = !item.empty() && item[0] == '-' ? 1 : 0;
        if (item.size() == digits || item.size() - digits > 18) return false;
        for (size_t k = digits; k < item.size(); ++k)
            if (!std::isdigit(static_cast<unsigned char>(item[k]))) return false;
        *json += (start ? "," : "") + std::to_string(std::stoll(item));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    *json += "]";
    return true;
}

int refuse(const char* procedure, int argument, std::string* error) {
    *error = "Incorrect syntax near ')': argument " + std::to_string(argument) + " of " + procedure +
             " is not a list of the expected kind.";
    return kSyntaxError;
}

// The backups found (listed records of the instance), the names their file
// records reference, and the files to list: all of them when no given file
// group matched; else those in a matched group (and, when logical names
// matched too, of those names), plus the files of type 2 or 76 of the one
// 'D' or 'P' backup or, failing that, of the 'L' backups.
const char* const kDbDevices = R"(
WITH grp AS (SELECT SN.id, SN2.name FROM sqlNames SN JOIN sqlNames2 SN2 ON SN2.id = SN.sqlid
             WHERE SN.type = 2 AND SN2.type = 2 AND SN2.name IN (SELECT value FROM json_each(?3))),
fil AS (SELECT SN.id, SN2.name FROM sqlNames SN JOIN sqlNames2 SN2 ON SN2.id = SN.sqlid
        WHERE SN.type = 4 AND SN2.type = 4 AND SN2.name IN (SELECT value FROM json_each(?4))),
db AS (SELECT b.id, n2.name, b.dbId, b.type FROM sqldbbackupinfo b
       JOIN sqlNames n ON n.id = b.sqlNameId JOIN sqlNames2 n2 ON n2.id = n.sqlid
       WHERE b.id IN (SELECT value FROM json_each(?5)) AND b.instanceId = ?1),
used AS (SELECT sqlNameFgId AS nameId, 2 AS type FROM sqlfileBackupinfo WHERE type <> 100 AND sqlDBbackupinfoId IN (SELECT id FROM db)
         UNION SELECT sqlNamePhyId, 3 FROM sqlfileBackupinfo WHERE type <> 100 AND sqlDBbackupinfoId IN (SELECT id FROM db)
         UNION SELECT sqlNameLogId, 4 FROM sqlfileBackupinfo WHERE type <> 100 AND sqlDBbackupinfoId IN (SELECT id FROM db)),
names AS (SELECT n.id, n2.name, u.type FROM used u JOIN sqlNames n ON n.id = u.nameId JOIN sqlNames2 n2 ON n2.id = n.sqlid),
phy AS (SELECT id, name FROM names WHERE type = 3),
lgc AS (SELECT id, name FROM names WHERE type = 4),
single AS (SELECT count(*) = 1 AND max(type) IN ('D', 'P') AS yes FROM db)
SELECT DISTINCT phy.name, lgc.name, f.pageSize, db.dbId, db.name FROM phy, lgc, sqlfileBackupinfo f, db
WHERE NOT EXISTS (SELECT 1 FROM grp) AND f.sqlDBbackupinfoId = db.id AND f.sqlNamePhyId = phy.id AND f.sqlNameLogId = lgc.id
UNION ALL
SELECT DISTINCT phy.name, lgc.name, f.pageSize, db.dbId, db.name FROM phy, lgc, grp, sqlfileBackupinfo f, db
WHERE NOT EXISTS (SELECT 1 FROM fil) AND f.sqlDBbackupinfoId = db.id AND f.sqlNamePhyId = phy.id
  AND f.sqlNameLogId = lgc.id AND f.sqlNameFgId = grp.id
UNION ALL
SELECT DISTINCT phy.name, fil.name, f.pageSize, db.dbId, db.name FROM phy, fil, grp, sqlfileBackupinfo f, db
WHERE f.sqlDBbackupinfoId = db.id AND f.sqlNamePhyId = phy.id AND f.sqlNameLogId = fil.id AND f.sqlNameFgId = grp.id
UNION ALL
SELECT DISTINCT phy.name, lgc.name, f.pageSize, db.dbId, db.name FROM phy, lgc, sqlfileBackupinfo f, db
WHERE EXISTS (SELECT 1 FROM grp) AND (SELECT yes FROM single) AND f.sqlDBbackupinfoId = db.id
  AND f.sqlNamePhyId = phy.id AND f.sqlNameLogId = lgc.id AND f.type IN (2, 76)
UNION ALL
SELECT DISTINCT phy.name, lgc.name, f.pageSize, db.dbId, db.name FROM phy, lgc, sqlfileBackupinfo f, db
WHERE EXISTS (SELECT 1 FROM grp) AND NOT (SELECT yes FROM single)
  AND f.sqlDBbackupinfoId IN (SELECT id FROM db WHERE type = 'L')
  AND f.sqlNamePhyId = phy.id AND f.sqlNameLogId = lgc.id AND f.type IN (2, 76)
)";

// ?1 instance, ?2 finish time (not read), ?3 file groups, ?4 logical files,
// ?5 database backup records.
ServerProcedureRegistration dbDevices("sqlGetDbDevices", [](ProcedureCall& call, std::string* error) {
    std::string groups, files, backups;
    if (!literalList(call.args().at(2).asText(), &groups)) return refuse("sqlGetDbDevices", 3, error);
    if (!literalList(call.args().at(3).asText(), &files)) return refuse("sqlGetDbDevices", 4, error);
    if (!numberList(call.args().at(4).asText(), &backups)) return refuse("sqlGetDbDevices", 5, error);
    int rc = call.query(kDbDevices,
                        {call.args().at(0), call.args().at(1), DbValue(groups), DbValue(files), DbValue(backups)},
                        &call.result);
    if (rc) *error = call.error();
    return rc;
});

// The Analysis Services backup with the greatest id among those of the
// listed databases whose archive files (data, created within the range) have
// a valid, unaged copy on a copy that is not transitive; with a copy
// precedence, on that copy of the file's own storage policy (-1: a default
// copy). Its partitions, by database name.
const char* const kAnalysisDevices = R"(
WITH apps AS (SELECT DISTINCT appId FROM sqlAnalysisDbBackupInfo
              WHERE instanceId = ?1 AND backup_finish_Date <= ?2 AND backup_finish_Date >= ?3),
files AS (SELECT DISTINCT a.id, a.halvornId FROM archFile a
          JOIN archFileCopy b ON a.id = b.archFileId AND a.halvornId = b.halvornId
          JOIN archGroupCopy c ON b.archCopyId = c.id
          WHERE a.appId IN (SELECT appId FROM apps) AND a.fileType = 1 AND a.cTime <= ?2 AND a.cTime >= ?3
            AND b.isValid > 0 AND (b.flags & 256) = 0 AND c.type <> 5
            AND (?4 = 0 OR (a.archGroupId = c.archGroupId
                            AND (c.copy = ?4 OR (?4 = -1 AND c.id IN (SELECT defaultCopy FROM archGroup)))))),
pick AS (SELECT MAX(x.sqlAnalysisDbBackupFileId) AS id FROM sqlAnalysisArchiveInfo x
         JOIN files f ON x.aFileId = f.id AND x.halvornId = f.halvornId
         JOIN sqlAnalysisDbBackupInfo d ON x.sqlAnalysisDbBackupFileId = d.id
         WHERE d.databaseName IN (SELECT value FROM json_each(?5)))
SELECT a.cube_name, a.measure_group, a.partition, a.original_location, a.size, b.databaseName
FROM sqlAnalysisFileBackupInfo a JOIN sqlAnalysisDbBackupInfo b ON a.sqlAnalysisDbBackupInfoId = b.id
JOIN pick ON b.id = pick.id
ORDER BY b.databaseName ASC
)";

// ?1 instance, ?2 upper and ?3 lower bound of the backup time (both
// included), ?4 copy precedence, ?5 databases.
ServerProcedureRegistration analysisDevices("sqlAnalysisGetDbDevices", [](ProcedureCall& call, std::string* error) {
    std::string databases;
    if (!literalList(call.args().at(4).asText(), &databases)) return refuse("sqlAnalysisGetDbDevices", 5, error);
    std::vector<DbValue> params(call.args().begin(), call.args().begin() + 4);
    params.emplace_back(databases);
    int rc = call.query(kAnalysisDevices, params, &call.result);
    if (rc) *error = call.error();
    return rc;
});

// The database backup records of database ?2 of instance ?1 finished by ?4
// (0: any time) that recorded a file of logical name ?8; aged data (a copy
// of the backup's archive files marked aged) only when ?7 is not 0.
const char* const kFileBackups = R"(
SELECT DISTINCT b.id FROM sqldbbackupinfo b
JOIN sqlNames n ON n.id = b.sqlNameId JOIN sqlNames2 m ON m.id = n.sqlid
JOIN sqlfileBackupinfo f ON f.sqlDBbackupinfoId = b.id
JOIN sqlNames ln ON ln.id = f.sqlNameLogId JOIN sqlNames2 lm ON lm.id = ln.sqlid
WHERE b.instanceId = ?1 AND m.name = ?2 AND (?4 = 0 OR b.backupFinishTime <= ?4) AND lm.name = ?8 AND f.type <> 100
  AND (?7 <> 0 OR b.jobId NOT IN (SELECT a.jobId FROM archFile a
        JOIN archFileCopy c ON c.archFileId = a.id AND c.halvornId = a.halvornId
        WHERE a.fileType = 1 AND (c.flags & 256) <> 0))
ORDER BY b.id
)";

ServerProcedureRegistration fileBackups("SqlGetAFilesForFFGRestore_V1", [](ProcedureCall& call, std::string* error) {
    int rc = call.query(kFileBackups, call.args(), &call.result);
    if (rc) *error = call.error();
    return rc;
});

// The SQL Server instances (type 81) of the clients in view, with the
// instance properties "MSSQL Version" and "Server Type" (a given type
// compared ignoring case, every type for an empty text) and the client's
// operating-system family ("Windows", "Unix" for any other).
const char* const kInstances = R"(
WITH props AS (
  SELECT a.clientId, a.instance,
    (SELECT p.attrVal FROM APP_InstanceProp p WHERE p.componentNameId = a.instance AND p.modified = 0
       AND p.attrName = 'MSSQL Version' ORDER BY p.id DESC LIMIT 1) AS version,
    (SELECT p.attrVal FROM APP_InstanceProp p WHERE p.componentNameId = a.instance AND p.modified = 0
       AND p.attrName = 'Server Type' ORDER BY p.id DESC LIMIT 1) AS serverType
  FROM (SELECT DISTINCT clientId, instance FROM APP_Application WHERE appTypeId = 81 AND instance > 0) a)
SELECT p.clientId, p.instance, i.name, COALESCE(p.version, ''), COALESCE(p.serverType, ''),
  CASE WHEN o.type IS NULL OR o.type = 'Windows' THEN 'Windows' ELSE 'Unix' END, c.name
FROM props p JOIN APP_InstanceName i ON i.id = p.instance JOIN APP_Client c ON c.id = p.clientId
LEFT JOIN SimOperatingSystem o ON o.id = c.simOperatingSystemId
WHERE (?1 = '' OR COALESCE(p.serverType, '') = ?1 COLLATE NOCASE))";

// ?1 user, ?4 server type; the other inputs select nothing here. A user who
// is not an administrator sees the instances of the clients in view; a
// right that cannot be read fails the list.
ServerProcedureRegistration sqlInstances("AppGetSqlInstances", [](ProcedureCall& call, std::string* error) {
    ListRights rights(call.args().at(0).asInt64(), true);
    if (long rc = rights.read(error)) return static_cast<int>(rc);
    std::vector<DbValue> params{call.args().at(3)};
    int rc = call.query(kInstances + rights.restriction("p.clientId", &params) + " ORDER BY p.clientId, p.instance",
                        params, &call.result);
    if (rc) *error = call.error();
    return rc;
});

const char* const kBackups = R"(
SELECT b.id, b.backupKind FROM sqldbbackupinfo b
JOIN sqlNames n ON n.id = b.sqlNameId
JOIN sqlNames2 m ON m.id = n.sqlid
WHERE b.instanceId = ?1 AND b.backupFinishTime <= ?2 AND m.name IN (SELECT value FROM json_each(?3))
ORDER BY b.id
)";

ServerProcedureRegistration databasesDevices("SqlGetDatabasesDevices", [](ProcedureCall& call, std::string* error) {
    SQLjOV::GetSQLDatabasesDevicesReq request;
    if (call.args().empty() || request.unserialize(call.args().at(0).asText()) != 0) {
        *error = "SqlGetDatabasesDevices: the request is not a GetSQLDatabasesDevicesReq";
        return kSyntaxError;
    }
    std::string names = "[";
    if (auto* databases =
            request.getObjectAccessor<SQLjOV::Record116>(false, SQLjOV::GetSQLDatabasesDevicesReqFields::databases)) {
        if (auto* list = databases->getlistobject<SQLjOV::SQLDb>(SQLjOV::Record116Fields::list, false))
            for (const SQLjOV::SQLDb& database : *list)
                names += (names.size() > 1 ? "," : "") + jsonText(database.getstring(SQLjOV::SQLDbFields::name));
    }
    names += "]";
    std::vector<DbRow> rows;
    if (int rc =
            call.query(kBackups,
                       {DbValue(request.getint64(SQLjOV::GetSQLDatabasesDevicesReqFields::instance)),
                        DbValue(request.getint64(SQLjOV::GetSQLDatabasesDevicesReqFields::browseTime)), DbValue(names)},
                       &rows)) {
        *error = call.error();
        return rc;
    }
    if (rows.empty()) return 0;
    std::vector<SQLjOV::SQLBackupSetItem> items;
    for (const DbRow& row : rows) {
        SQLjOV::SQLBackupSetItem item;
        item.setint64(SQLjOV::SQLBackupSetItemFields::backupSet, row[0].asInt64());
        item.setint64(SQLjOV::SQLBackupSetItemFields::kind, row[1].asInt64());
        items.push_back(item);
    }
    SQLjOV::GetSQLDatabasesDevicesRsp response;
    response.setlistobject(SQLjOV::GetSQLDatabasesDevicesRspFields::backupSets, items);
    std::string xml;
    if (int rc = response.serialize(xml, true)) {
        *error = "SqlGetDatabasesDevices: the answer did not serialise";
        return rc;
    }
    call.result.push_back({DbValue(xml)});
    return 0;
});

}  // namespace
