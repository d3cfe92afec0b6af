#include "platform/settings/KZGlobalParam.h"

#include <strings.h>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

#include "platform/db/DbDatabase.h"
#include "platform/db/DbSql.h"
#include "platform/db/TranWrapper.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "platform/settings/KZPI_Base.h"

namespace {

const char kTag[] = "KZGlobalParam";

DBtran* transactionOf(void* tran) { return static_cast<DBtran*>(tran); }

// The number part of a text: surrounding blanks are allowed, nothing else.
bool numberText(const std::string& text, const char*& begin, const char*& end) {
    begin = text.c_str();
    end = begin + text.size();
    while (begin < end && (*begin == ' ' || *begin == '\t' || *begin == '\r' || *begin == '\n')) ++begin;
    while (end > begin && (end[-1] == ' ' || end[-1] == '\t' || end[-1] == '\r' || end[-1] == '\n')) --end;
    return begin < end;
}

// A stored form of this installation decrypts; clear text does not.
bool isDecryptable(const std::string& stored) {
    std::vector<char> plain(stored.size() + 1);
    unsigned long capacity = plain.size();
    bool ok = KZPassword().decrypt(stored.c_str(), plain.data(), &capacity) != 0;
    std::fill(plain.begin(), plain.end(), '\0');
    return ok;
}

}  // namespace

int KZGlobalParam::get(const std::string& name, std::string& value, void* tran) {
    std::vector<DbRow> rows;
    std::string error;
    long rc = dbQuery(transactionOf(tran),
                      "SELECT value FROM QZGlobalParam WHERE name = ?1 COLLATE NOCASE ORDER BY id LIMIT 1", {name},
                      &rows, &error);
    if (rc != 0) {
        EvDebug::Error(kTag, "Failed to read parameter [%s]: %s", name.c_str(), error.c_str());
        return static_cast<int>(rc);
    }
    if (rows.empty()) return KZGP_NOT_FOUND;
    value = rows[0][0].asText();
    return 0;
}

int KZGlobalParam::get(const std::string& name, bool& value, void* tran) {
    std::string text;
    if (int rc = get(name, text, tran)) return rc;
    const char* begin;
    const char* end;
    if (numberText(text, begin, end)) {
        std::string word(begin, end);
        if (strcasecmp(word.c_str(), "true") == 0 || strcasecmp(word.c_str(), "false") == 0) {
            value = strcasecmp(word.c_str(), "true") == 0;
            return 0;
        }
    }
    long long number;
    if (!parseSigned(text, std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max(), number))
        return badValue(name);
    value = number != 0;
    return 0;
}

int KZGlobalParam::set(const std::string& name, const std::string& value, void* tran) {
    std::string error;
    TranWrapper wrapper(transactionOf(tran), kTag);
    long rc = wrapper.ensureTran(&error);
    std::vector<DbRow> rows;
    if (rc == 0)
        rc = dbQuery(wrapper, "SELECT COUNT(*) FROM QZGlobalParam WHERE name = ?1 COLLATE NOCASE", {name}, &rows,
                     &error);
    if (rc == 0) {
        long long now = static_cast<long long>(std::time(nullptr));
        if (rows[0][0].asInt64() > 0)
            rc = dbExecute(wrapper, "UPDATE QZGlobalParam SET value = ?2, modified = ?3 WHERE name = ?1 COLLATE NOCASE",
                           {name, value, now}, &error);
        else
            rc =
                dbExecute(wrapper, "INSERT INTO QZGlobalParam (name, value, created, modified) VALUES (?1, ?2, ?3, ?3)",
                          {name, value, now}, &error);
    }
    if (rc == 0) rc = wrapper.commitIfOwnTran(&error);
    if (rc != 0) {
        std::string rollbackError;
        wrapper.rollbackIfOwnTran(&rollbackError);
        EvDebug::Error(kTag, "Failed to store parameter [%s]: %s", name.c_str(), error.c_str());
    }
    return static_cast<int>(rc);
}

int KZGlobalParam::setSecret(const std::string& name, const std::string& stored, void* tran) {
    if (!stored.empty() && !isDecryptable(stored)) {
        EvDebug::Error(kTag, "Refused to store parameter [%s]: a password must be given in its stored form",
                       name.c_str());
        return KZGP_BAD_VALUE;
    }
    return set(name, stored, tran);
}

bool KZGlobalParam::parseSigned(const std::string& text, long long min, long long max, long long& number) {
    const char* begin;
    const char* end;
    if (!numberText(text, begin, end)) return false;
    std::string digits(begin, end);
    char* stop = nullptr;
    errno = 0;
    long long parsed = std::strtoll(digits.c_str(), &stop, 10);
    if (errno != 0 || *stop != '\0' || parsed < min || parsed > max) return false;
    number = parsed;
    return true;
}

bool KZGlobalParam::parseUnsigned(const std::string& text, unsigned long long max, unsigned long long& number) {
    const char* begin;
    const char* end;
    if (!numberText(text, begin, end) || *begin == '-') return false;
    std::string digits(begin, end);
    char* stop = nullptr;
    errno = 0;
    unsigned long long parsed = std::strtoull(digits.c_str(), &stop, 10);
    if (errno != 0 || *stop != '\0' || parsed > max) return false;
    number = parsed;
    return true;
}

int KZGlobalParam::badValue(const std::string& name) {
    EvDebug::Error(kTag, "Parameter [%s] does not hold a value of the type asked for", name.c_str());
    return KZGP_BAD_VALUE;
}

namespace {

// `path` with "." and ".." resolved and without doubled or trailing slashes.
std::string normalFolder(const std::string& path) {
    std::vector<std::string> parts;
    size_t at = 0;
    while (at <= path.size()) {
        const size_t slash = std::min(path.find('/', at), path.size());
        const std::string part = path.substr(at, slash - at);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        at = slash + 1;
    }
    std::string folder;
    for (const std::string& part : parts) folder += "/" + part;
    return folder.empty() ? "/" : folder;
}

// Whether `folder` is `base` or lies inside it.
bool within(const std::string& folder, const std::string& base) {
    if (base.empty() || base[0] != '/') return false;
    const std::string root = normalFolder(base);
    return folder == root || (folder.size() > root.size() && folder.compare(0, root.size(), root) == 0 &&
                              (root == "/" || folder[root.size()] == '/'));
}

}  // namespace

int KZGlobalParam::isERPathValid(const std::string& path) {
    std::string local;
    if (!KZPI_Base().getLocalFolder(path, local)) return kERPathShare;
    if (local.empty() || local[0] != '/') return kERPathRelative;
    const std::string folder = normalFolder(local);
    if (folder == "/") return kERPathRoot;
    if (within(folder, KZPI_Base().getOmbrelDirectory())) return kERPathInstallation;
    std::error_code ignored;
    const std::filesystem::path database = std::filesystem::absolute(DbDatabase::path(), ignored);
    if (!database.empty() && within(folder, database.parent_path().string())) return kERPathDatabase;
    return kERPathValid;
}

bool KZGlobalParam::isSecret(const std::string& name) {
    static const char* const kSecrets[] = {
#define KZGP_SECRET_SETTING(getter, setter, name) name,
#define KZGP_RECORD_SECRET_SETTING(getter, setter, name) name ".0", name ".1",
#include "platform/settings/KZGlobalParam.def"
    };
    for (const char* secret : kSecrets)
        if (strcasecmp(secret, name.c_str()) == 0) return true;
    return false;
}

int KZGlobalParam::getServer(const char* name, std::string& host, int& port, void* tran) {
    const int hostRead = get(name, host, tran);
    if (hostRead != 0 && hostRead != KZGP_NOT_FOUND) return hostRead;
    const int portRead = get(portName(name), port, tran);
    if (portRead != 0 && portRead != KZGP_NOT_FOUND) return portRead;
    return hostRead == KZGP_NOT_FOUND && portRead == KZGP_NOT_FOUND ? KZGP_NOT_FOUND : 0;
}

int KZGlobalParam::setServer(const char* name, const std::string& host, int port, void* tran) {
    std::string error;
    TranWrapper wrapper(transactionOf(tran), kTag);
    long rc = wrapper.ensureTran(&error);
    if (rc == 0) rc = set(name, host, static_cast<DBtran*>(wrapper));
    if (rc == 0) rc = set(portName(name), port, static_cast<DBtran*>(wrapper));
    if (rc == 0) rc = wrapper.commitIfOwnTran(&error);
    if (rc != 0) wrapper.rollbackIfOwnTran(&error);
    return static_cast<int>(rc);
}

int KZGlobalParam::getIndexPruningProperties(int& first, int& second, int& third, void* tran) {
    int* properties[] = {&first, &second, &third};
    for (int key = 1; key <= 3; ++key) {
        int value = 0;
        if (int rc = getIndexPruningProperty(key, value, tran); rc != 0 && rc != KZGP_NOT_FOUND) return rc;
        *properties[key - 1] = value;
    }
    return 0;
}

int KZGlobalParam::setIndexPruningProperties(int first, int second, int third, void* tran) {
    std::string error;
    TranWrapper wrapper(transactionOf(tran), kTag);
    long rc = wrapper.ensureTran(&error);
    const int properties[] = {first, second, third};
    for (int key = 1; rc == 0 && key <= 3; ++key)
        rc = setIndexPruningProperty(key, properties[key - 1], static_cast<DBtran*>(wrapper));
    if (rc == 0) rc = wrapper.commitIfOwnTran(&error);
    if (rc != 0) wrapper.rollbackIfOwnTran(&error);
    return static_cast<int>(rc);
}
