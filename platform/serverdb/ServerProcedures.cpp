#include "platform/serverdb/ServerProcedures.h"

#include "platform/msg/FkMessageBase.h"
#include "platform/msg/FkXmlListWriter.h"

#include "platform/db/DbConnection.h"
#include "platform/db/DbProcedureBodies.h"
#include "platform/serverdb/ServerDatabase.h"
#include "platform/serverdb/ServerDbTexts.h"

#include <sqlite3.h>
#include <strings.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string_view>

namespace {

// Orders names without regard to case; a name is looked up as it is given.
struct NoCase {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
        const size_t n = std::min(a.size(), b.size());
        const int order = strncasecmp(a.data(), b.data(), n);
        return order != 0 ? order < 0 : a.size() < b.size();
    }
};

struct Registry {
    std::mutex mutex;
    std::map<std::string, ServerProcedures::Native, NoCase> natives;  // kept by lower-case name
    // Split statements, by folder ("" compiled in) and lower-case name.
    std::map<std::string, std::map<std::string, std::vector<std::string>, NoCase>> files;
};

Registry& registry() {
    static Registry* r = new Registry;
    return *r;
}

// The names are ASCII, and the library runs in the C locale.
std::string lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// A body's text split into statements, as the connection runs them.
std::vector<std::string> splitStatements(std::string_view body) {
    std::vector<std::string> statements;
    std::string current;
    for (char c : body) {
        current += c;
        if (c == ';' && sqlite3_complete(current.c_str())) {
            statements.push_back(current);
            current.clear();
        }
    }
    if (current.find_first_not_of(" \t\r\n") != std::string::npos) statements.push_back(current);
    return statements;
}

// The compiled-in body of `name` (lower case), or null.
const ServerDbText* embeddedBody(const std::string& name) {
    static const std::map<std::string, const ServerDbText*> byName = [] {
        std::map<std::string, const ServerDbText*> bodies;
        for (const ServerDbText& body : embeddedProcedures()) bodies[lower(std::string(body.name))] = &body;
        return bodies;
    }();
    auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

// The statements of the body named `name` (lower case): compiled in, or
// procedures/<name>.sql of the definitions folder when one is set. False
// when there is no such body.
bool loadBody(const std::string& name, std::vector<std::string>* statements) {
    const std::string dir = ServerDatabase::definitionsDir();
    if (dir.empty()) {
        const ServerDbText* body = embeddedBody(name);
        if (body) *statements = splitStatements(body->text);
        return body != nullptr;
    }
    namespace fs = std::filesystem;
    std::error_code ec;
    for (fs::directory_iterator entry(fs::path(dir) / "procedures", ec), end; !ec && entry != end;
         entry.increment(ec)) {
        if (entry->path().extension() != ".sql" || lower(entry->path().stem().string()) != name) continue;
        std::ifstream in(entry->path(), std::ios::binary);
        *statements =
            splitStatements(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        return true;
    }
    return false;
}

// Whether a body's statement changes a table of the database (a temporary
// table is the connection's own): its first word, after comments, is INSERT,
// UPDATE, DELETE or REPLACE, and its target is not in temp.
bool changesDatabase(const std::string& sql) {
    std::istringstream words(sql);
    std::string word;
    while (words >> word && word.rfind("--", 0) == 0) std::getline(words, word);
    word = lower(word);
    if (word != "insert" && word != "update" && word != "delete" && word != "replace") return false;
    static const std::set<std::string> kBeforeTarget = {"or",   "rollback", "abort", "replace",
                                                        "fail", "ignore",   "into",  "from"};
    while (words >> word && kBeforeTarget.count(lower(word))) {}
    return lower(word).rfind("temp.", 0) != 0;
}

int runEach(DbConnection& connection, const std::vector<std::string>& statements, const std::vector<DbValue>& args,
            std::vector<DbRow>* rows, std::string* error) {
    for (const std::string& sql : statements) {
        int status = 0;
        std::unique_ptr<DbResult> result = connection.query(sql, args, &status);
        if (!result) {
            *error = connection.errorText();
            return status ? status : -1;
        }
        std::vector<DbRow> statementRows;
        const int columns = result->columnCount();
        while ((status = result->next()) == 0) {
            DbRow& row = statementRows.emplace_back();
            row.reserve(static_cast<size_t>(columns));
            for (int c = 0; c < columns; ++c) row.push_back(result->valueAt(c));
        }
        if (status != 100) {
            *error = result->errorText();
            return status;
        }
        if (columns > 0) *rows = std::move(statementRows);
    }
    return 0;
}

// The statements of a body in order. Outside a transaction, a body of
// several statements that changes the database runs them in one transaction
// that takes the write lock first: what one statement reads, a later one
// writes on, and no other writer comes between.
int runStatements(DbConnection& connection, const std::vector<std::string>& statements,
                  const std::vector<DbValue>& args, std::vector<DbRow>* rows, std::string* error) {
    if (statements.size() < 2 || !sqlite3_get_autocommit(connection.handle()) ||
        std::none_of(statements.begin(), statements.end(), changesDatabase))
        return runEach(connection, statements, args, rows, error);
    if (int status = connection.begin()) return *error = connection.errorText(), status;
    int status = runEach(connection, statements, args, rows, error);
    if (status == 0 && (status = connection.commit()) != 0) *error = connection.errorText();
    if (status != 0) connection.execute("ROLLBACK", {});
    return status;
}

// A native body that throws (fewer arguments than it reads, a text that is no
// number) fails the call instead of the process; a savepoint it left open as
// the connection's only transaction is rolled back.
int runNative(const ServerProcedures::Native& native, ProcedureCall& call, DbConnection& connection,
              const std::string& name, std::string* error) {
    const bool outsideTransaction = sqlite3_get_autocommit(connection.handle()) != 0;
    try {
        return native(call, error);
    } catch (const std::exception&) {
        if (outsideTransaction && sqlite3_get_autocommit(connection.handle()) == 0) connection.execute("ROLLBACK", {});
        *error = "procedure " + name + " was called with arguments it cannot take";
        return -1;
    }
}

}  // namespace

int ProcedureCall::execute(const std::string& sql, const std::vector<DbValue>& params) {
    int status = m_connection.execute(sql, params);
    if (status != 0) m_error = m_connection.errorText();
    return status;
}

int ProcedureCall::query(const std::string& sql, const std::vector<DbValue>& params, std::vector<DbRow>* rows) {
    return runStatements(m_connection, {sql}, params, rows, &m_error);
}

std::unique_ptr<DbResult> ProcedureCall::open(const std::string& sql, const std::vector<DbValue>& params, int* status) {
    std::unique_ptr<DbResult> rows = m_connection.query(sql, params, status);
    if (!rows) {
        m_error = m_connection.errorText();
        if (*status == 0) *status = -1;
    }
    return rows;
}

int ProcedureCall::stream(const std::string& sql, const std::vector<DbValue>& params, DbShapedResult::Shape shape) {
    int status = 0;
    std::unique_ptr<DbResult> rows = open(sql, params, &status);
    if (rows) stream(shape ? std::make_unique<DbShapedResult>(std::move(rows), std::move(shape)) : std::move(rows));
    return status;
}

int ProcedureCall::call(const std::string& name, const std::vector<DbValue>& args, std::vector<DbRow>* rows) {
    std::unique_ptr<DbResult> result;
    int status = ServerProcedures::run(m_connection, name, args, &result, &m_error);
    if (status != 0) return status;
    rows->clear();
    while (result->next() == 0) {
        DbRow row;
        for (int c = 0; c < result->columnCount(); ++c) row.push_back(result->valueAt(c));
        rows->push_back(std::move(row));
    }
    return 0;
}

// DBtable runs every body through this registry.
[[maybe_unused]] const bool kRunnerRegistered = (setDbProcedureRunner(&ServerProcedures::run), true);

int ProcedureCall::allOrNothing(const std::function<int()>& steps) {
    // Outside a transaction a savepoint would begin a deferred one, which
    // takes the write lock only at its first write: steps that read first
    // could act on rows another writer changes meanwhile. There they run in
    // a transaction that takes the write lock before the first read.
    if (sqlite3_get_autocommit(m_connection.handle())) {
        if (int status = m_connection.begin()) return m_error = m_connection.errorText(), status;
        int status = steps();
        if (status == 0 && (status = m_connection.commit()) != 0) m_error = m_connection.errorText();
        if (status != 0) {
            const std::string error = m_error;
            m_connection.execute("ROLLBACK", {});
            m_error = error;
        }
        return status;
    }
    static const std::string kSavepoint = "\"native procedure\"";
    if (int status = execute("SAVEPOINT " + kSavepoint, {})) return status;
    int status = steps();
    if (status != 0) {
        std::string error = m_error;
        m_connection.execute("ROLLBACK TO " + kSavepoint, {});
        m_error = error;
    }
    m_connection.execute("RELEASE " + kSavepoint, {});
    return status;
}

ServerProcedures::Native ServerProcedures::registerNative(const std::string& name, Native body) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    const std::string key = lower(name);
    auto registered = r.natives.find(key);
    Native replaced;
    if (registered != r.natives.end()) {
        replaced = std::move(registered->second);
        r.natives.erase(registered);
    }
    if (body) r.natives.emplace(key, std::move(body));
    return replaced;
}

std::vector<std::string> ServerProcedures::nativeNames() {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    std::vector<std::string> names;
    for (const auto& native : r.natives) names.push_back(native.first);
    return names;
}

int ServerProcedures::run(DbConnection& connection, const std::string& name, const std::vector<DbValue>& args,
                          std::unique_ptr<DbResult>* result, std::string* error) {
    Registry& r = registry();
    Native native;
    // A folder's bodies stay once loaded: the statements outlive the lock.
    const std::vector<std::string>* statements = nullptr;
    bool found = false;
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        auto n = r.natives.find(name);
        if (n != r.natives.end()) {
            native = n->second;
            found = true;
        } else {
            auto& bodies = r.files[ServerDatabase::definitionsDir()];
            auto f = bodies.find(name);
            std::vector<std::string> loaded;
            if (f == bodies.end() && loadBody(lower(name), &loaded))
                f = bodies.emplace(lower(name), std::move(loaded)).first;
            if (f != bodies.end()) {
                statements = &f->second;
                found = true;
            }
        }
    }
    if (!found) {
        *error = "procedure " + name + " is not defined in this database";
        return -1;
    }
    std::vector<DbRow> rows;
    int status = 0;
    if (!statements) {
        ProcedureCall call(connection, args);
        status = runNative(native, call, connection, name, error);
        if (status == 0 && call.m_streamed) {
            *result = std::move(call.m_streamed);
            return 0;
        }
        if (status == 0)
            rows = std::move(call.result);
        else if (error->empty())
            *error = call.error();
    } else {
        status = runStatements(connection, *statements, args, &rows, error);
    }
    if (status != 0) return status;
    *result = std::make_unique<DbRowsResult>(std::move(rows));
    return 0;
}

FirstRowRead::FirstRowRead(std::unique_ptr<DbResult> rows) : m_rows(std::move(rows)), m_first(m_rows->next()) {}

int FirstRowRead::next() {
    if (!m_firstPending) return m_rows->next();
    m_firstPending = false;
    return m_first;
}

void fillIdAndName(FkMessageBase& entry, const DbResult& row, const FkField& id, const FkField& name) {
    const std::string_view value = rowText(row, 1);
    entry.reserveFields(2, value.size() + 1);
    entry.setint64(id, row.int64At(0));
    entry.setstring(name, value);
}

namespace {

int cannotWrite(const char* procedure, std::string* error) {
    *error = std::string(procedure) + ": the answer cannot be written";
    return -1;
}

int answered(ProcedureCall& call, int rc, std::string& xml, const char* procedure, std::string* error) {
    if (rc != 0) return cannotWrite(procedure, error);
    call.result.emplace_back().emplace_back(std::move(xml));  // a braced row would copy the text
    return 0;
}

// One row of one text, the XML of a message written when the row is read,
// or the message taken whole instead by a caller that asks for it.
class DocumentResult : public DbRowResult {
public:
    DocumentResult(FkMessageBase message, const char* procedure)
        : m_message(std::move(message)), m_procedure(procedure) {}

    int next() override {
        m_current = nullptr;
        if (m_read) return 100;
        m_read = true;
        std::string xml;
        if (m_message.serialize(xml, true) != 0) {
            m_error = std::string(m_procedure) + ": the answer cannot be written";
            return -1;
        }
        m_row.clear();
        m_row.emplace_back(std::move(xml));
        m_current = &m_row;
        return 0;
    }
    int columnCount() const override { return 1; }
    bool takeDocument(FkMessageBase& document) override {
        if (m_read || document.getSetNumber() != m_message.getSetNumber() ||
            document.getClassNumber() != m_message.getClassNumber())
            return false;
        m_read = true;
        document.swapFields(m_message);
        return true;
    }

private:
    FkMessageBase m_message;
    const char* m_procedure;
    DbRow m_row;
    bool m_read = false;
};

// One row of one text, the encoding of a message of one class the body wrote.
class WrittenResult : public DbRowsResult {
public:
    WrittenResult(std::string xml, const FkMessageBase& message)
        : DbRowsResult(oneText(std::move(xml))), m_set(message.getSetNumber()), m_class(message.getClassNumber()) {}

    int next() override {
        m_read = true;
        return DbRowsResult::next();
    }
    bool takeText(std::string& text) override {
        m_read = true;
        return DbRowsResult::takeText(text);
    }
    bool writtenAs(const FkMessageBase& document) const override {
        return !m_read && document.getSetNumber() == m_set && document.getClassNumber() == m_class;
    }

private:
    static std::vector<DbRow> oneText(std::string xml) {
        std::vector<DbRow> rows(1);
        rows.front().emplace_back(std::move(xml));  // a braced row would copy the text
        return rows;
    }

    int m_set, m_class;
    bool m_read = false;
};

}  // namespace

void ProcedureCall::answerDocument(FkMessageBase&& message, const char* procedure) {
    stream(std::make_unique<DocumentResult>(std::move(message), procedure));
}

int ProcedureCall::answerXml(const FkMessageBase& message, const char* procedure, std::string* error) {
    std::string xml;
    return answered(*this, message.serialize(xml, true), xml, procedure, error);
}

int ProcedureCall::answerXml(FkXmlListWriter& list, const FkMessageBase& message, const char* procedure,
                             std::string* error) {
    std::string xml;
    if (list.finish(message, xml, true) != 0) return cannotWrite(procedure, error);
    stream(std::make_unique<WrittenResult>(std::move(xml), message));
    return 0;
}
