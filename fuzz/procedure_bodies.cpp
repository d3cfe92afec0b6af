// The native procedure bodies called by name with arbitrary arguments on the
// seeded database, inside a transaction that is rolled back: whatever the
// arguments, a body answers or fails, and nothing it does reaches the
// database past the caller's transaction (a commit while it runs aborts).
//
// Input: a body's name, NUL, then arguments, each a tag byte (0 NULL,
// 1 integer: 8 bytes, 2 real: 8 bytes, 3 text: a length byte and the text).
// A name that is not a body's picks one by its hash.

#include "fuzz/FuzzDatabase.h"
#include "platform/db/DBtran.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbDatabase.h"
#include "platform/serverdb/ServerProcedures.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

std::vector<DbValue> arguments(const uint8_t* data, size_t size) {
    std::vector<DbValue> args;
    for (size_t at = 0; at < size && args.size() < 32;) {
        const uint8_t tag = data[at++] % 4;
        if (tag == 0) {
            args.emplace_back();
        } else if (tag == 3) {
            size_t length = 0;
            if (at < size) {
                const size_t announced = data[at++];
                length = std::min(announced, size - at);
            }
            args.emplace_back(std::string(reinterpret_cast<const char*>(data + at), length));
            at += length;
        } else {
            uint64_t bits = 0;
            std::memcpy(&bits, data + at, std::min<size_t>(8, size - at));
            at += std::min<size_t>(8, size - at);
            if (tag == 1) {
                args.emplace_back(static_cast<long long>(bits));
            } else {
                double real;
                std::memcpy(&real, &bits, sizeof real);
                args.emplace_back(real);
            }
        }
    }
    return args;
}

int commitWhileABodyRuns(void*) { std::abort(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    openFuzzDatabase();
    static const std::vector<std::string> names = ServerProcedures::nativeNames();
    if (names.empty()) std::abort();
    const uint8_t* end = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    std::string name(reinterpret_cast<const char*>(data), end ? end - data : size);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (!std::binary_search(names.begin(), names.end(), name))
        name = names[std::hash<std::string>()(name) % names.size()];
    const std::vector<DbValue> args = end ? arguments(end + 1, size - (end + 1 - data)) : std::vector<DbValue>{};

    std::string error;
    DbConnection* connection = DbDatabase::threadConnection(&error);
    if (!connection) std::abort();
    DBtran tran;
    if (tran.startTran() != 0) std::abort();
    sqlite3_commit_hook(connection->handle(), commitWhileABodyRuns, nullptr);
    std::unique_ptr<DbResult> result;
    if (ServerProcedures::run(*connection, name, args, &result, &error) == 0)
        while (result->next() == 0) {}
    sqlite3_commit_hook(connection->handle(), nullptr, nullptr);
    tran.rollbackTran();
    return 0;
}
