// The Quendal machine configurations of a client, rows of
// APP_QuendalResponseFile.

#include "platform/db/DbSql.h"
#include "platform/entity/agents/ExtendedProperties.h"

#include <charconv>
#include <ctime>
#include <vector>

namespace {
constexpr int kNoRow = 100;
constexpr int kBadKey = 22;

// The `columns` of the client's configurations of `appType` (every type for
// 0), oldest first: 0, or the database's error.
long configurationRows(void* tran, const char* columns, unsigned long clientId, unsigned long appType,
                       std::vector<DbRow>& rows) {
    std::string error;
    return dbQuery(static_cast<DBtran*>(tran),
                   std::string("SELECT ") + columns +
                       " FROM APP_QuendalResponseFile WHERE clientId = ?1 AND (?2 = 0 OR appType = ?2) "
                       "ORDER BY fileTime, id",
                   {static_cast<long long>(clientId), static_cast<long long>(appType)}, &rows, &error);
}
}  // namespace

int ExtendedProperties::getAllQuendalResponseFilesAndTimes(std::list<unsigned long>& times,
                                                           std::list<std::string>& files, void* tran) {
    std::vector<DbRow> rows;
    if (long rc = configurationRows(tran, "fileTime, xml", m_clientId, m_appType, rows)) return static_cast<int>(rc);
    times.clear();
    files.clear();
    for (const DbRow& row : rows) {
        times.push_back(static_cast<unsigned long>(row[0].asInt64()));
        files.push_back(row[1].asText());
    }
    return 0;
}

int ExtendedProperties::getQuendalResponseFileTimes(std::list<unsigned long>& times, void* tran) {
    std::vector<DbRow> rows;
    if (long rc = configurationRows(tran, "fileTime", m_clientId, m_appType, rows)) return static_cast<int>(rc);
    if (rows.empty()) return kNoRow;
    times.clear();
    for (const DbRow& row : rows) times.push_back(static_cast<unsigned long>(row[0].asInt64()));
    return 0;
}

int ExtendedProperties::getQuendalResponseFileByTime(unsigned long time, std::string& xml, void* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = dbQuery(
            static_cast<DBtran*>(tran),
            "SELECT xml FROM APP_QuendalResponseFile WHERE clientId = ?1 AND fileTime = ?2 AND "
            "(?3 = 0 OR appType = ?3) ORDER BY id DESC LIMIT 1",
            {static_cast<long long>(m_clientId), static_cast<long long>(time), static_cast<long long>(m_appType)},
            &rows, &error))
        return static_cast<int>(rc);
    if (rows.empty()) return kNoRow;
    xml = rows[0][0].asText();
    return 0;
}

int ExtendedProperties::setQuendalResponseFile(const std::string& xml, unsigned long& time, void* tran) {
    std::vector<DbRow> rows;
    std::string error;
    // The key and the row in one statement, so two stores never share a key.
    if (long rc = dbQuery(static_cast<DBtran*>(tran),
                          "INSERT INTO APP_QuendalResponseFile (clientId, appType, fileTime, xml) "
                          "SELECT ?1, ?2, max(?3, coalesce(max(fileTime) + 1, 0)), ?4 FROM APP_QuendalResponseFile "
                          "WHERE clientId = ?1 AND appType = ?2 RETURNING fileTime",
                          {static_cast<long long>(m_clientId), static_cast<long long>(m_appType),
                           static_cast<long long>(std::time(nullptr)), xml},
                          &rows, &error))
        return static_cast<int>(rc);
    time = static_cast<unsigned long>(rows.at(0)[0].asInt64());
    return 0;
}

int ExtendedProperties::removeProperties(const std::list<std::string>& names, void* tran, int* errors) {
    std::vector<DbValue> params{static_cast<long long>(m_clientId), static_cast<long long>(m_appType)};
    std::string keys;
    int bad = 0;
    for (const std::string& name : names) {
        long long key = 0;
        const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), key);
        if (ec != std::errc() || end != name.data() + name.size() || name.empty()) {
            ++bad;
            continue;
        }
        params.emplace_back(key);
        keys += (keys.empty() ? "?" : ", ?") + std::to_string(params.size());
    }
    if (errors) *errors = bad;
    if (bad) return kBadKey;
    if (keys.empty()) return 0;
    // One statement: the named configurations go together or not at all.
    std::string error;
    return static_cast<int>(dbExecute(static_cast<DBtran*>(tran),
                                      "DELETE FROM APP_QuendalResponseFile WHERE clientId = ?1 AND appType = ?2 AND "
                                      "fileTime IN (" +
                                          keys + ")",
                                      params, &error));
}
