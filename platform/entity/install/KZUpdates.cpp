// The space values of the central server's software cache.

#include "platform/entity/install/KZUpdates.h"

#include "platform/db/PropertyNames.h"
#include "platform/entity/ApplProperty.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/rows/ClientRows.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZGlobalParam.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

constexpr const char* kTag = "KZUpdates::UpdateCacheStatistics";

struct CacheSpace {
    unsigned long long current = 0, expected = 0, free = 0;
};

// Adds to `current` and `expected`, so `space` must start at zero. On false it may hold partial
// sums that are not to be used.
bool measure(const std::string& directory, CacheSpace& space) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_directory(directory, error)) return false;
    // Subdirectories that may not be opened are passed over, and their files are missing from the
    // sums. Other errors end the walk.
    fs::recursive_directory_iterator entry(directory, fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        // is_regular_file looks through a link at its target, so the link test is what keeps a
        // linked file from being counted.
        if (!entry->is_regular_file(error) || entry->is_symlink(error)) continue;
        struct stat status {};
        // A file that disappears during the walk is skipped and does not fail the measurement.
        if (lstat(entry->path().c_str(), &status) != 0) continue;
        space.current += static_cast<unsigned long long>(status.st_size);
        // st_blocks counts units of 512 bytes, whatever the file system's block size. A 100-byte
        // file held in one 4096-byte block has 8 of them and adds 100 to `current` but 4096 to
        // `expected`.
        space.expected += static_cast<unsigned long long>(status.st_blocks) * 512ull;
    }
    struct statvfs volume {};
    // A walk that broke off is refused here, so that partial sums are not stored as the cache's
    // size.
    if (error || statvfs(directory.c_str(), &volume) != 0) return false;
    space.free = static_cast<unsigned long long>(volume.f_bavail) * volume.f_frsize;
    return true;
}

}  // namespace

int KZUpdates::UpdateCacheStatistics(bool) {
    std::string directory;
    // A missing setting is let through: the directory stays empty and the next test turns it into
    // kNoPatchDirectory. Other codes go back to the caller as they are.
    if (const int rc = KZGlobalParam().getRarazizePatchDirectory(directory); rc != 0 && rc != KZGP_NOT_FOUND) return rc;
    CacheSpace space;
    if (directory.empty() || !measure(directory, space)) {
        EvDebug::Error(kTag, "The patch directory [%s] cannot be measured.", directory.c_str());
        return kNoPatchDirectory;
    }
    std::vector<DbRow> rows;
    std::string error;
    if (const long rc = ClientRows::serverClient(rows, &error)) {
        EvDebug::Error(kTag, "The central server's client cannot be read: %s", error.c_str());
        return static_cast<int>(rc);
    }
    if (rows.empty()) return kNoServerClient;
    ClientProperties server(static_cast<unsigned long>(rows[0][0].asInt64()));
    PropertiesList values;
    values.add(ApplProperty(KZ_PROP_CACHE_CURRENT_SPACE, 0, std::to_string(space.current), 0));
    values.add(ApplProperty(KZ_PROP_CACHE_EXPECTED_SPACE, 0, std::to_string(space.expected), 0));
    values.add(ApplProperty(KZ_PROP_CACHE_FREE_SPACE, 0, std::to_string(space.free), 0));
    // The values go over in one call, after the measurement and the client lookup have both
    // succeeded.
    if (const int rc = server.setProperties(values)) {
        EvDebug::Error(kTag, "The space values of the software cache cannot be stored: %s",
                       server.getErrorString(rc).c_str());
        return rc;
    }
    return 0;
}
