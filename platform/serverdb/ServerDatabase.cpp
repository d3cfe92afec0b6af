#include "platform/serverdb/ServerDatabase.h"

#include "Db/GeneratedSchema.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/SqlDialect.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

int applySchema(DbConnection& connection, std::string* error) {
    std::string script = kGeneratedSchema;
    std::vector<fs::path> files;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(ServerDatabase::definitionsDir()) / "schema", ec))
        if (entry.path().extension() == ".sql") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    if (connection.execScript("BEGIN") != 0) return *error = connection.errorText(), -1;
    auto run = [&](const std::string& sql, const std::string& origin) {
        if (connection.execScript(sql) == 0) return true;
        *error = origin + ": " + connection.errorText();
        connection.execScript("ROLLBACK");
        return false;
    };
    if (!run(script, "generated tables")) return -1;
    for (const fs::path& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        if (!run(text.str(), file.filename().string())) return -1;
    }
    return run("COMMIT", "schema") ? 0 : -1;
}

}  // namespace

std::string ServerDatabase::defaultPath() {
    const char* path = std::getenv("KZ_DB_PATH");
    return path && *path ? path : "var/halvorn.db";
}

std::string ServerDatabase::definitionsDir() {
    const char* dir = std::getenv("KZ_SERVERDB_DIR");
    return dir && *dir ? dir : APPMGR_SERVERDB_DIR;
}

int ServerDatabase::create(const std::string& path, std::string* error) {
    fs::path parent = fs::path(path).parent_path();
    std::error_code ec;
    if (!parent.empty()) fs::create_directories(parent, ec);
    DbConnection connection(path, true);
    if (!connection.ok()) {
        *error = connection.errorText();
        return -1;
    }
    if (applySchema(connection, error) != 0) return -1;
    DbDatabase::setConnectionSetup(&SqlDialect::registerFunctions);
    DbDatabase::setPath(path);
    return 0;
}

int ServerDatabase::open(const std::string& path, std::string* error) {
    DbConnection connection(path, false);
    if (!connection.ok()) {
        *error = connection.errorText();
        return -1;
    }
    DbDatabase::setConnectionSetup(&SqlDialect::registerFunctions);
    DbDatabase::setPath(path);
    return 0;
}

int ServerDatabase::openOrCreate(const std::string& path, std::string* error) {
    return fs::exists(path) ? open(path, error) : create(path, error);
}

std::string ServerDatabase::currentPath() { return DbDatabase::path(); }
