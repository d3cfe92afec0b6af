#pragma once
// Bodies of the stored procedures and fixed queries of the server database.
// A body is either a native function registered under the procedure's name
// or the file procedures/<Name>.sql: SQLite statements whose parameters
// ?1..?n take the arguments in setValues order; the last statement that
// returns rows gives the result. Names compare case-insensitively. The
// arguments are always bound, never pasted into SQL.

#include "platform/db/DbConnection.h"
#include "platform/db/DbValue.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class FkMessageBase;
class FkXmlListWriter;
struct FkField;

// What a native procedure works with: the caller's connection (inside the
// caller's transaction when one is open) and its arguments.
class ProcedureCall {
public:
    ProcedureCall(DbConnection& connection, const std::vector<DbValue>& args)
        : m_connection(connection), m_args(args) {}
    const std::vector<DbValue>& args() const { return m_args; }
    // The connection, for rows read after the body has returned (`streamed`).
    DbConnection& connection() const { return m_connection; }
    // 0, or an error code with error() set.
    int execute(const std::string& sql, const std::vector<DbValue>& params);
    int query(const std::string& sql, const std::vector<DbValue>& params, std::vector<DbRow>* rows);
    // Runs another procedure's body on the same connection (its temp tables included).
    int call(const std::string& name, const std::vector<DbValue>& args, std::vector<DbRow>* rows);
    // Runs `steps` inside a savepoint (outside a transaction: inside one that
    // takes the write lock before they run): what they wrote stays only when
    // they return 0.
    int allOrNothing(const std::function<int()>& steps);
    const std::string& error() const { return m_error; }
    // The rows of `sql`, to be read one at a time; null with `status` and
    // error() set when it cannot run.
    std::unique_ptr<DbResult> open(const std::string& sql, const std::vector<DbValue>& params, int* status);
    // Hands each row of `sql` to `each` as it is read, none gathered first;
    // 0, or an error code with error() set.
    template <class Each>
    int eachRow(const std::string& sql, const std::vector<DbValue>& params, Each&& each) {
        int status = 0;
        std::unique_ptr<DbResult> rows = open(sql, params, &status);
        if (!rows) return status;
        while ((status = rows->next()) == 0) each(static_cast<const DbResult&>(*rows));
        if (status == 100) return 0;
        m_error = rows->errorText();
        return status;
    }
    // Hands the rows of `sql` back as the caller reads them, each shaped by
    // `shape` (DbShapedResult) or, without one, as the statement reads them,
    // instead of `result`; 0, or an error code with error() set.
    int stream(const std::string& sql, const std::vector<DbValue>& params, DbShapedResult::Shape shape);
    // Hands `rows`, read as the caller reads them, back instead of `result`.
    void stream(std::unique_ptr<DbResult> rows) { m_streamed = std::move(rows); }
    // One row of one text, the XML of `message`: 0, or -1 with `error` set
    // ("PROCEDURE: the answer cannot be written").
    int answerXml(const FkMessageBase& message, const char* procedure, std::string* error);
    // The same with `message` handed over as it is: written when its row is
    // read (a failure to write it then fails the read with that text), or
    // taken whole by a caller that asks for it (DBtable::takeDocument).
    void answerDocument(FkMessageBase&& message, const char* procedure);
    // The same with the items `list` wrote in its list field, the text known
    // to its caller as the encoding of a message of `message`'s class
    // (DBtable::writtenAs).
    int answerXml(FkXmlListWriter& list, const FkMessageBase& message, const char* procedure, std::string* error);
    // The rows handed back to the caller.
    std::vector<DbRow> result;

private:
    DbConnection& m_connection;
    const std::vector<DbValue>& m_args;
    std::string m_error;
    std::unique_ptr<DbResult> m_streamed;
    friend class ServerProcedures;
};

// The rows of a result whose first row is read when it is made, so that a
// statement's failure comes before the reads of a body that go on while its
// rows are handed on: the first next() answers that read, the row where the
// result holds it.
class FirstRowRead : public DbResult {
public:
    explicit FirstRowRead(std::unique_ptr<DbResult> rows);
    // The first read's status: 0 a row, 100 none, else the failure (errorText()).
    int first() const { return m_first; }

    int next() override;
    int columnCount() const override { return m_rows->columnCount(); }
    bool isNull(int column) const override { return m_rows->isNull(column); }
    long long int64At(int column) const override { return m_rows->int64At(column); }
    double realAt(int column) const override { return m_rows->realAt(column); }
    const char* textAt(int column) const override { return m_rows->textAt(column); }
    DbValue valueAt(int column) const override { return m_rows->valueAt(column); }
    const std::string& errorText() const override { return m_rows->errorText(); }

private:
    std::unique_ptr<DbResult> m_rows;
    int m_first;
    bool m_firstPending = true;
};

// The text of `row`'s `column`, '' when it is NULL.
inline std::string_view rowText(const DbResult& row, int column) {
    const char* text = row.textAt(column);
    return text ? text : "";
}

// Fills `entry`, a new list entry, with room for just these two fields, from
// `row`: its column 0 into `id`, its column 1 (NULL as '') into `name`.
void fillIdAndName(FkMessageBase& entry, const DbResult& row, const FkField& id, const FkField& name);

class ServerProcedures {
public:
    // 0 on success; else a non-zero code with `error` set into the call.
    using Native = std::function<int(ProcedureCall& call, std::string* error)>;
    // Registers `body` under `name`; the body it replaces (empty when none).
    // An empty `body` removes the native, so that a stored body serves again.
    static Native registerNative(const std::string& name, Native body);
    // The names of the native bodies (lower case), in order.
    static std::vector<std::string> nativeNames();

    // Runs the body of `name`; on success `result` holds its rows. A name
    // without a body fails with -1 and "procedure NAME is not defined in this database".
    static int run(DbConnection& connection, const std::string& name, const std::vector<DbValue>& args,
                   std::unique_ptr<DbResult>* result, std::string* error);
};

// Registers a native procedure when the library loads:
//   static ServerProcedureRegistration reg("AppDoThing", [](ProcedureCall& c, std::string* e) { ... });
struct ServerProcedureRegistration {
    ServerProcedureRegistration(const std::string& name, ServerProcedures::Native body) {
        ServerProcedures::registerNative(name, std::move(body));
    }
};
