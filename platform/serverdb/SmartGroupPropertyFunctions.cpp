// Each property function reads the client's value (one row) or values (a set
// of rows) with one prepared statement on an index, kept per connection.
// A multi-valued function takes (client id, comparison, value): 'true' and
// '=' hold when some value equals the given one, 'false' and '!=' when none
// does; 'LIKE', 'S_WITH' and 'E_WITH' when some value contains, starts or
// ends with it ('N_LIKE' when none contains it); '>', '<', '>=' and '<='
// compare numbers. Texts compare without case.

#include "platform/serverdb/SmartGroupPropertyFunctions.h"

#include "msg/App.h"
#include "platform/db/SqlDialect.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct PropertyFunction {
    const char* name;
    const char* sql;  // ?1 the client id
    bool multiValue;
    bool groupList;  // the value is an App::SCGRuleValueList of group ids
};

const PropertyFunction kFunctions[] = {
    {"scgClientName", "SELECT name FROM APP_Client WHERE id = ?1", false, false},
    {"scgClientHostName", "SELECT net_hostname FROM APP_Client WHERE id = ?1", false, false},
    {"scgClientOperatingSystem",
     "SELECT o.name FROM APP_Client c JOIN SimOperatingSystem o ON o.id = c.simOperatingSystemId WHERE c.id = ?1",
     false, false},
    {"scgClientRelease", "SELECT releaseId FROM APP_Client WHERE id = ?1", false, false},
    {"scgClientDescription", "SELECT clientDescription FROM APP_Client WHERE id = ?1", false, false},
    {"scgClientAgents",
     "SELECT t.name FROM APP_JOVName j JOIN APP_JOVType t ON t.type = j.appTypeId WHERE j.clientId = ?1", true, false},
    {"scgClientGroups", "SELECT clientGroupId FROM APP_ClientGroupAssoc WHERE clientId = ?1", true, false},
    {"scgClientInGroupList", "SELECT clientGroupId FROM APP_ClientGroupAssoc WHERE clientId = ?1", true, true},
};

struct Registration {
    const PropertyFunction* function;
    sqlite3_stmt* statement = nullptr;
};

// The connection finalizes the statement before it drops its functions.
void destroyRegistration(void* data) { delete static_cast<Registration*>(data); }

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool isNumber(const std::string& text, double& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end && *end == '\0';
}

// Whether `have` satisfies the positive comparison `op` against `want`.
bool matches(const std::string& op, const std::string& have, const std::string& want) {
    const std::string h = lower(have), w = lower(want);
    if (op == "=" || op == "true") return h == w;
    if (op == "LIKE") return h.find(w) != std::string::npos;
    if (op == "S_WITH") return h.compare(0, w.size(), w) == 0;
    if (op == "E_WITH") return h.size() >= w.size() && h.compare(h.size() - w.size(), w.size(), w) == 0;
    double a = 0, b = 0;
    if (!isNumber(have, a) || !isNumber(want, b)) return false;
    if (op == ">") return a > b;
    if (op == "<") return a < b;
    if (op == ">=") return a >= b;
    if (op == "<=") return a <= b;
    return false;
}

// The comparison whose negation `op` is, or null for a positive one.
const char* negated(const std::string& op) {
    if (op == "!=" || op == "false") return "=";
    if (op == "N_LIKE") return "LIKE";
    return nullptr;
}

bool readValues(sqlite3_context* context, Registration& registration, sqlite3_int64 clientId,
                std::vector<std::string>& values) {
    sqlite3* db = sqlite3_context_db_handle(context);
    if (!registration.statement && sqlite3_prepare_v3(db, registration.function->sql, -1, SQLITE_PREPARE_PERSISTENT,
                                                      &registration.statement, nullptr) != SQLITE_OK) {
        sqlite3_result_error(context, sqlite3_errmsg(db), -1);
        return false;
    }
    sqlite3_stmt* statement = registration.statement;
    sqlite3_bind_int64(statement, 1, clientId);
    int rc;
    bool valueSet = false;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        if (!registration.function->multiValue) {
            // A single value keeps its type, so that numbers compare as numbers.
            sqlite3_result_value(context, sqlite3_column_value(statement, 0));
            valueSet = true;
            break;
        }
        const unsigned char* text = sqlite3_column_text(statement, 0);
        values.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    sqlite3_reset(statement);
    if (!registration.function->multiValue && !valueSet && (rc == SQLITE_ROW || rc == SQLITE_DONE))
        sqlite3_result_null(context);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        sqlite3_result_error(context, sqlite3_errmsg(db), -1);
        return false;
    }
    return true;
}

std::vector<std::string> wantedValues(const PropertyFunction& function, const std::string& value) {
    if (!function.groupList) return {value};
    App::SCGRuleValueList list;
    std::vector<std::string> wanted;
    if (list.unserialize(value) != 0) return wanted;
    if (auto* ids = list.getlistint64(App::SCGRuleValueListFields::values, false))
        for (int64_t id : *ids) wanted.push_back(std::to_string(id));
    return wanted;
}

void evaluate(sqlite3_context* context, int argc, sqlite3_value** argv) {
    auto& registration = *static_cast<Registration*>(sqlite3_user_data(context));
    std::vector<std::string> values;
    if (!readValues(context, registration, sqlite3_value_int64(argv[0]), values)) return;
    if (!registration.function->multiValue) return;
    auto text = [&](int i) {
        const unsigned char* t = sqlite3_value_text(argv[i]);
        return std::string(t ? reinterpret_cast<const char*>(t) : "");
    };
    std::string op = text(1);
    const char* positive = negated(op);
    if (positive) op = positive;
    bool found = false;
    for (const std::string& want : wantedValues(*registration.function, text(2)))
        for (const std::string& have : values)
            if (matches(op, have, want)) found = true;
    sqlite3_result_int(context, (found != (positive != nullptr)) ? 1 : 0);
}

}  // namespace

void registerServerFunctions(sqlite3* db) {
    SqlDialect::registerFunctions(db);
    for (const PropertyFunction& function : kFunctions)
        sqlite3_create_function_v2(db, function.name, function.multiValue ? 3 : 1, SQLITE_UTF8,
                                   new Registration{&function}, evaluate, nullptr, nullptr, destroyRegistration);
}
