#include "platform/entity/media/KZMMNDMPHostInfo.h"

#include "platform/entity/EntityStatus.h"
#include "platform/entity/rows/ClientRows.h"
#include "platform/entity/rows/MediaRows.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

thread_local int t_lastCode = 0;
thread_local std::string t_lastText;

template <size_t N>
void copyText(char (&to)[N], const std::string& from) {
    std::memset(to, 0, N);
    std::memcpy(to, from.data(), std::min(from.size(), N - 1));
}

}  // namespace

void KZMMbase::GetLastError(int& code, char* text, int size) {
    code = t_lastCode;
    if (size <= 0) return;
    const size_t length = std::min(t_lastText.size(), static_cast<size_t>(size) - 1);
    std::memcpy(text, t_lastText.data(), length);
    text[length] = '\0';
}

int KZMMbase::fail(int code, const std::string& text) {
    t_lastCode = code;
    t_lastText = text;
    return code;
}

int KZMMNDMPHostInfo::getNDMPHostInfoByClientIdAndOSType(int clientId, int osType, MMNDMPHostInfoMsg& record,
                                                         void* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = MediaRows::ndmpHost(clientId, osType, rows, static_cast<DBtran*>(tran), &error))
        return fail(static_cast<int>(rc), error);
    if (rows.empty()) return fail(kEntityNotFound, "No NDMP host is configured for client " + std::to_string(clientId));
    record = MMNDMPHostInfoMsg();
    copyText(record.hostName, rows[0][0].asText());
    copyText(record.userName, rows[0][1].asText());
    record.int1 = static_cast<int32_t>(rows[0][2].asInt64());
    copyText(record.text4, rows[0][3].asText());
    record.ints[0] = static_cast<int32_t>(rows[0][4].asInt64());
    record.ints[1] = static_cast<int32_t>(rows[0][5].asInt64());
    copyText(record.password, rows[0][6].asText());
    return 0;
}

int KZMMNDMPHostInfo::setLoginAndPasswd(const char* clientName, const char* login, const char* password, void* tran) {
    if (!clientName || !login || !password)
        return fail(kEntityBadValue, "A client name, login and password are needed");
    std::vector<DbRow> rows;
    std::string error;
    if (long rc = ClientRows::named(clientName, rows, static_cast<DBtran*>(tran), &error))
        return fail(static_cast<int>(rc), error);
    if (rows.empty()) return fail(kEntityNotFound, std::string("No client is named ") + clientName);
    const long long clientId = rows[0][0].asInt64();
    if (long rc = MediaRows::ndmpHostCount(clientId, rows, static_cast<DBtran*>(tran), &error))
        return fail(static_cast<int>(rc), error);
    if (rows[0][0].asInt64() == 0)
        return fail(kEntityNotFound, std::string("No NDMP host is configured for client ") + clientName);
    if (long rc = MediaRows::setNdmpLogin({clientId, login, password}, static_cast<DBtran*>(tran), &error))
        return fail(static_cast<int>(rc), error);
    return 0;
}

int KZMMNDMPHostInfo::deleteNDMPHost(unsigned long clientId, void* tran) {
    std::string error;
    if (long rc = MediaRows::removeNdmpHost(clientId, static_cast<DBtran*>(tran), &error))
        return fail(static_cast<int>(rc), error);
    return 0;
}
