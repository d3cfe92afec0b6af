#include "platform/serverdb/ServerDatabase.h"

#include "Db/GeneratedSchema.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/SqlDialect.h"
#include "platform/serverdb/ServerDbTexts.h"
#include "platform/serverdb/SmartGroupPropertyFunctions.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int32_t kApplicationId = 0x4B5A4844;  // "KZHD"
constexpr int kBusyTimeoutMs = 30000;           // as every connection of the layer waits

struct SchemaPart {
    std::string origin;
    std::string sql;
};

// The .sql files of `folder` in file-name order; false with `reason` when
// the folder cannot be read or one of them is no file.
bool sqlFiles(const fs::path& folder, std::vector<fs::path>& files, std::string& reason) {
    std::error_code ec;
    for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec)) {
        if (entry->path().extension() != ".sql") continue;
        if (!entry->is_regular_file(ec)) {
            reason = entry->path().filename().string() + " is not a file";
            return false;
        }
        files.push_back(entry->path());
    }
    if (ec) {
        reason = ec.message();
        return false;
    }
    std::sort(files.begin(), files.end());
    return true;
}

// The generated tables, then every schema file in file-name order: the
// compiled-in files, or those of the definitions folder, which must also hold
// the procedure bodies. False with `error` when the folder, its schema or its
// procedures cannot be read.
bool schemaParts(std::vector<SchemaPart>& parts, std::string* error) {
    parts = {{"generated tables", kGeneratedSchema}};
    const std::string dir = ServerDatabase::definitionsDir();
    if (dir.empty()) {
        for (const ServerDbText& file : embeddedSchemaFiles())
            parts.push_back({std::string(file.name), std::string(file.text)});
        return true;
    }
    const fs::path folder = fs::path(dir) / "schema";
    std::vector<fs::path> files, bodies;
    std::string reason = "it holds no .sql file";
    if (!sqlFiles(folder, files, reason) || files.empty()) {
        *error = "cannot read the schema in " + folder.string() + ": " + reason;
        return false;
    }
    const fs::path procedures = fs::path(dir) / "procedures";
    if (!sqlFiles(procedures, bodies, reason)) {
        *error = "cannot read the procedures in " + procedures.string() + ": " + reason;
        return false;
    }
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.is_open() || in.bad()) {
            *error = "cannot read the schema file " + file.string();
            return false;
        }
        parts.push_back({file.filename().string(), std::move(text)});
    }
    return true;
}

// FNV-1a over the schema text, kept positive and non-zero (codegen/sqlgen
// computes the same for the compiled-in schema).
int32_t digest(const std::vector<SchemaPart>& parts) {
    uint32_t hash = 2166136261u;
    for (const SchemaPart& part : parts)
        for (const std::string* text : {&part.origin, &part.sql})
            for (unsigned char c : *text + '\0') hash = (hash ^ c) * 16777619u;
    return static_cast<int32_t>((hash & 0x7FFFFFFF) | 1);
}

// The version of the schema this process applies, 0 with `error` when it cannot be read.
int32_t carriedVersion(std::string* error) {
    const std::string dir = ServerDatabase::definitionsDir();
    if (dir.empty()) return embeddedSchemaVersion();
    static std::mutex mutex;
    static std::map<std::string, int32_t> versions;  // by definitions folder
    std::lock_guard<std::mutex> lock(mutex);
    auto known = versions.find(dir);
    if (known != versions.end()) return known->second;
    std::vector<SchemaPart> parts;
    if (!schemaParts(parts, error)) return 0;
    return versions[dir] = digest(parts);
}

int applySchema(DbConnection& connection, const std::vector<SchemaPart>& parts, std::string* error) {
    if (connection.execScript("BEGIN") != 0) return *error = connection.errorText(), -1;
    auto run = [&](const std::string& sql, const std::string& origin) {
        if (connection.execScript(sql) == 0) return true;
        *error = origin + ": " + connection.errorText();
        connection.execScript("ROLLBACK");
        return false;
    };
    for (const SchemaPart& part : parts)
        if (!run(part.sql, part.origin)) return -1;
    const std::string stamp = "PRAGMA application_id = " + std::to_string(kApplicationId) +
                              "; PRAGMA user_version = " + std::to_string(digest(parts)) + ";";
    return run(stamp, "schema version") && run("COMMIT", "schema") ? 0 : -1;
}

// A header value of the file (application_id, user_version); -1 with
// `error` set when it cannot be read.
int headerValue(sqlite3* db, const char* name, std::string* error) {
    sqlite3_stmt* stmt = nullptr;
    int value = -1;
    if (sqlite3_prepare_v2(db, (std::string("PRAGMA ") + name).c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        value = sqlite3_column_int(stmt, 0);
    else
        *error = sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    return value;
}

enum class Stamp { Ready, Unstamped, OtherVersion, Unreadable };

// A big-endian 32-bit value of a database header.
int32_t headerWord(const unsigned char* at) {
    return static_cast<int32_t>(static_cast<uint32_t>(at[0]) << 24 | static_cast<uint32_t>(at[1]) << 16 |
                                static_cast<uint32_t>(at[2]) << 8 | at[3]);
}

// Whether a file holds its own state: no journal and no WAL with frames
// beside it, so that its header is the database's.
bool holdsItsOwnState(const std::string& path) {
    struct stat file {};
    if (::stat((path + "-journal").c_str(), &file) == 0 || errno != ENOENT) return false;
    if (::stat((path + "-wal").c_str(), &file) == 0) return file.st_size == 0;
    return errno == ENOENT;
}

// Whether the header of the file at `path` names this schema version, read
// from the file itself: the stamp is written only by a creation, whose file is
// whole and closed (so checkpointed) before it is moved into place, so a file
// that holds its own state needs no connection to say it. False for anything
// else, which a connection then reads.
bool headerIsReady(const std::string& path, int32_t needed) {
    static const char kMagic[] = "SQLite format 3";  // with its NUL, the header's first 16 bytes
    unsigned char header[100];
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);  // as a connection opens it
    if (fd < 0) return false;
    const bool whole = ::pread(fd, header, sizeof header, 0) == static_cast<ssize_t>(sizeof header);
    ::close(fd);
    return whole && std::memcmp(header, kMagic, sizeof kMagic) == 0 && headerWord(header + 68) == kApplicationId &&
           headerWord(header + 60) == needed && holdsItsOwnState(path);
}

// Whether the file at `path` is a whole database of this schema version.
// The stamp is in the file's header: read from the file when it holds its own
// state, else by a bare connection without parsing the schema, as a
// DbConnection's set-up would.
Stamp readStamp(const std::string& path, std::string* error) {
    std::string unread;
    const int32_t carried = carriedVersion(&unread);
    if (carried != 0 && headerIsReady(path, carried)) return Stamp::Ready;
    DbConnection::configureSqlite();
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> owned(db, sqlite3_close);
    if (opened != SQLITE_OK) {
        *error = "cannot open database " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
        return Stamp::Unreadable;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    const int application = headerValue(db, "application_id", error);
    const int version = application == -1 ? -1 : headerValue(db, "user_version", error);
    if (application == -1 || version == -1) {
        *error = "cannot read the server database " + path + ": " + *error;
        return Stamp::Unreadable;
    }
    const std::string init = "'appmgr-host init --db " + path + "'";
    if (application != kApplicationId || version == 0) {
        *error = "the server database " + path +
                 " has no schema version: it is not a server database, or its creation was cut short; run " + init +
                 " to recreate it (it keeps this file as " + path + ".broken)";
        return Stamp::Unstamped;
    }
    const int32_t needed = carriedVersion(error);
    if (needed == 0) return Stamp::Unreadable;
    if (version != needed) {
        *error = "the server database " + path + " has schema version " + std::to_string(version) +
                 ", this build needs " + std::to_string(needed) + "; move it away and run " + init +
                 " to create a new one";
        return Stamp::OtherVersion;
    }
    return Stamp::Ready;
}

void use(const std::string& path) {
    DbDatabase::setConnectionSetup(&registerServerFunctions);
    DbDatabase::setPath(path);
}

void removeDatabaseFiles(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) ::unlink((path + suffix).c_str());
}

// Removes what a creation of `path` cut short left: PATH.init.PID files (and
// their journals) whose process is gone.
void removeStaleBuilds(const std::string& path) {
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string prefix = target.filename().string() + ".init.";
    std::vector<std::string> gone;
    std::error_code ec;
    for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec)) {
        const std::string name = entry->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string pid = name.substr(prefix.size(), name.find('-', prefix.size()) - prefix.size());
        if (pid.empty() || pid.size() > 9 || pid.find_first_not_of("0123456789") != std::string::npos) continue;
        if (::kill(std::stoi(pid), 0) != 0 && errno == ESRCH) gone.push_back((folder / (prefix + pid)).string());
    }
    for (const std::string& build : gone) removeDatabaseFiles(build);
}

}  // namespace

std::string ServerDatabase::defaultPath() {
    const char* path = std::getenv("KZ_DB_PATH");
    return path && *path ? path : "var/halvorn.db";
}

std::string ServerDatabase::definitionsDir() {
    const char* dir = std::getenv("KZ_SERVERDB_DIR");
    return dir && *dir ? dir : "";
}

int32_t ServerDatabase::schemaVersion() {
    std::string ignored;
    return carriedVersion(&ignored);
}

int ServerDatabase::create(const std::string& path, std::string* error) {
    std::error_code ec;
    if (fs::exists(path, ec)) {
        *error = "the server database " + path + " exists already";
        return -1;
    }
    std::vector<SchemaPart> parts;
    if (!schemaParts(parts, error)) return -1;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    const std::string building = path + ".init." + std::to_string(::getpid());
    removeStaleBuilds(path);
    removeDatabaseFiles(building);
    const int fd = ::open(building.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        *error = "cannot create " + building + ": " + std::strerror(errno);
        return -1;
    }
    ::close(fd);
    int status = 0;
    {
        DbConnection connection(building, true);
        status = connection.ok() ? applySchema(connection, parts, error) : (*error = connection.errorText(), -1);
    }
    if (status == 0) {
        removeDatabaseFiles(path);  // a WAL left by an earlier file must not meet the new one
        if (::rename(building.c_str(), path.c_str()) != 0) {
            *error = "cannot move " + building + " to " + path + ": " + std::strerror(errno);
            status = -1;
        }
    }
    if (status != 0) {
        removeDatabaseFiles(building);
        return -1;
    }
    use(path);
    return 0;
}

int ServerDatabase::open(const std::string& path, std::string* error) {
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        *error =
            "the server database " + path + " does not exist; run 'appmgr-host init --db " + path + "' to create it";
        return -1;
    }
    if (readStamp(path, error) != Stamp::Ready) return -1;
    use(path);
    return 0;
}

int ServerDatabase::init(const std::string& path, std::string* error) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return create(path, error);
    switch (readStamp(path, error)) {
    case Stamp::Ready: use(path); return 0;
    case Stamp::Unstamped: break;
    case Stamp::OtherVersion:
    case Stamp::Unreadable: return -1;
    }
    const std::string broken = path + ".broken";
    removeDatabaseFiles(broken);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (::rename((path + suffix).c_str(), (broken + suffix).c_str()) == 0 || errno == ENOENT) continue;
        *error = "cannot move " + path + suffix + " aside: " + std::strerror(errno);
        return -1;
    }
    return create(path, error);
}

std::string ServerDatabase::currentPath() { return DbDatabase::path(); }
