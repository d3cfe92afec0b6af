#include "platform/services/KZMMSnapAPI.h"

#include "platform/db/DbSql.h"

#include <vector>

namespace {

constexpr int kNotFound = 100;

}  // namespace

int KZMMSnapAPI::fail(int code, std::string text) {
    m_code = code;
    m_text = std::move(text);
    return 0;
}

int KZMMSnapAPI::getControlHostInfo(int mode, SMControlHostInfo& host) {
    const int asked = host.getControlHostId();
    const char* sql =
        mode == kClusterOfVserver
            ? "SELECT c.ControlHostId, c.SnapVendorName, c.SMArrayId, c.SMHostName, c.SMHostUserName, "
              "c.SMHostPassword, c.SMHostIP, c.SMHostFlags FROM SMControlHost v JOIN SMControlHost c ON "
              "c.ControlHostId = "
              "v.SourceId WHERE v.ControlHostId = ?1"
            : "SELECT ControlHostId, SnapVendorName, SMArrayId, SMHostName, SMHostUserName, SMHostPassword, "
              "SMHostIP, SMHostFlags FROM SMControlHost WHERE ControlHostId = ?1";
    host.reset();
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = dbQuery(nullptr, sql, {asked}, &rows, &error)) return fail(static_cast<int>(rc), error);
    if (rows.empty()) return fail(kNotFound, "no control host " + std::to_string(asked));
    const DbRow& row = rows[0];
    host.m_id = static_cast<int>(row[0].asInt64());
    host.m_vendor = row[1].asText();
    host.m_arrayId = row[2].asText();
    host.m_hostName = row[3].asText();
    host.m_userName = row[4].asText();
    host.m_password = row[5].asText();
    host.m_hostIp = row[6].asText();
    host.m_hostFlags = static_cast<int>(row[7].asInt64());
    m_code = 0;
    m_text.clear();
    return 1;
}

void KZMMSnapAPI::getErrCodeAndString(int& code, std::string& text) const {
    code = m_code;
    text = m_text;
}

bool KZMMSnapAPI::getArrayConfigValueInt(int controlHostId, const std::string& name, int& value) {
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(nullptr,
                "SELECT c.ValueInt FROM SMConfigs c JOIN SMMasterConfigs m ON m.Id = c.MasterConfigId "
                "WHERE c.ArrayId = ?1 AND m.Name = ?2 ORDER BY c.ConfigId LIMIT 1",
                {controlHostId, name}, &rows, &error) != 0 ||
        rows.empty())
        return false;
    value = static_cast<int>(rows[0][0].asInt64());
    return true;
}
