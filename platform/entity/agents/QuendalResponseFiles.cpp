// The Quendal machine configurations of a client, rows of
// APP_QuendalResponseFile.

#include "platform/entity/agents/ExtendedProperties.h"
#include "platform/entity/rows/QuendalResponseFileRows.h"

#include <charconv>
#include <ctime>
#include <vector>

namespace {
constexpr int kNoRow = 100;
constexpr int kBadKey = 22;
}  // namespace

int ExtendedProperties::getAllQuendalResponseFilesAndTimes(std::list<unsigned long>& times,
                                                           std::list<std::string>& files, void* tran) {
    std::vector<DbRow> rows;
    if (long rc =
            QuendalResponseFileRows::filesAndTimes(m_clientId, m_appType, rows, static_cast<DBtran*>(tran), nullptr))
        return static_cast<int>(rc);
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
    if (long rc = QuendalResponseFileRows::times(m_clientId, m_appType, rows, static_cast<DBtran*>(tran), nullptr))
        return static_cast<int>(rc);
    if (rows.empty()) return kNoRow;
    times.clear();
    for (const DbRow& row : rows) times.push_back(static_cast<unsigned long>(row[0].asInt64()));
    return 0;
}

int ExtendedProperties::getQuendalResponseFileByTime(unsigned long time, std::string& xml, void* tran) {
    std::vector<DbRow> rows;
    if (long rc =
            QuendalResponseFileRows::fileAt(m_clientId, time, m_appType, rows, static_cast<DBtran*>(tran), nullptr))
        return static_cast<int>(rc);
    if (rows.empty()) return kNoRow;
    xml = rows[0][0].asText();
    return 0;
}

int ExtendedProperties::setQuendalResponseFile(const std::string& xml, unsigned long& time, void* tran) {
    std::vector<DbRow> rows;
    // The key and the row in one statement, so two stores never share a key.
    if (long rc = QuendalResponseFileRows::add(m_clientId, m_appType, static_cast<long long>(std::time(nullptr)), xml,
                                               rows, static_cast<DBtran*>(tran), nullptr))
        return static_cast<int>(rc);
    time = static_cast<unsigned long>(rows.at(0)[0].asInt64());
    return 0;
}

int ExtendedProperties::removeProperties(const std::list<std::string>& names, void* tran, int* errors) {
    std::vector<long long> fileTimes;
    int bad = 0;
    for (const std::string& name : names) {
        long long key = 0;
        const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), key);
        if (ec != std::errc() || end != name.data() + name.size() || name.empty()) {
            ++bad;
            continue;
        }
        fileTimes.push_back(key);
    }
    if (errors) *errors = bad;
    if (bad) return kBadKey;
    if (fileTimes.empty()) return 0;
    // One statement: the named configurations go together or not at all.
    return static_cast<int>(
        QuendalResponseFileRows::remove(m_clientId, m_appType, fileTimes, static_cast<DBtran*>(tran), nullptr));
}
