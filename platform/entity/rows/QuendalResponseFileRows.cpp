#include "platform/entity/rows/QuendalResponseFileRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace QuendalResponseFileRows {

using namespace RowQueries;

namespace {

long configurations(const char* columns, unsigned long clientId, unsigned long appType, std::vector<DbRow>& found,
                    DBtran* tran, std::string* error) {
    return rows(tran,
                std::string("SELECT ") + columns +
                    " FROM APP_QuendalResponseFile WHERE clientId = ?1 AND (?2 = 0 OR appType = ?2) "
                    "ORDER BY fileTime, id",
                {static_cast<long long>(clientId), static_cast<long long>(appType)}, found, error);
}

}  // namespace

long filesAndTimes(unsigned long clientId, unsigned long appType, std::vector<DbRow>& found, DBtran* tran,
                   std::string* error) {
    return configurations("fileTime, xml", clientId, appType, found, tran, error);
}

long times(unsigned long clientId, unsigned long appType, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return configurations("fileTime", clientId, appType, found, tran, error);
}

long fileAt(unsigned long clientId, unsigned long time, unsigned long appType, std::vector<DbRow>& found, DBtran* tran,
            std::string* error) {
    return rows(tran,
                "SELECT xml FROM APP_QuendalResponseFile WHERE clientId = ?1 AND fileTime = ?2 AND "
                "(?3 = 0 OR appType = ?3) ORDER BY id DESC LIMIT 1",
                {static_cast<long long>(clientId), static_cast<long long>(time), static_cast<long long>(appType)},
                found, error);
}

long add(unsigned long clientId, unsigned long appType, long long now, const std::string& xml,
         std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran,
                "INSERT INTO APP_QuendalResponseFile (clientId, appType, fileTime, xml) "
                "SELECT ?1, ?2, max(?3, coalesce(max(fileTime) + 1, 0)), ?4 FROM APP_QuendalResponseFile "
                "WHERE clientId = ?1 AND appType = ?2 RETURNING fileTime",
                {static_cast<long long>(clientId), static_cast<long long>(appType), now, xml}, found, error);
}

long remove(unsigned long clientId, unsigned long appType, const std::vector<long long>& fileTimes, DBtran* tran,
            std::string* error) {
    std::vector<DbValue> params{static_cast<long long>(clientId), static_cast<long long>(appType)};
    std::string keys;
    for (long long fileTime : fileTimes) {
        params.emplace_back(fileTime);
        keys += (keys.empty() ? "?" : ", ?") + std::to_string(params.size());
    }
    return execute(
        tran, "DELETE FROM APP_QuendalResponseFile WHERE clientId = ?1 AND appType = ?2 AND fileTime IN (" + keys + ")",
        params, error);
}

}  // namespace QuendalResponseFileRows
