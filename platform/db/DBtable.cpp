#include "platform/db/DBtable.h"

#include "platform/base/Utf8Cut.h"
#include "platform/db/DBsupport.h"
#include "platform/db/DBtran.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbProcedureBodies.h"
#include "platform/db/KZDBDataType.h"
#include "platform/db/SqlDialect.h"

#include <sqlite3.h>

#include <strings.h>
#include <cstring>

int DBtable::b_newDBBase = 1;
FXCriticalSection DBtable::DBCriticalSection;

namespace {
constexpr int kMoreThanOneRow = 1004;
constexpr int kError = -1;

std::string quotedName(const std::string& name) { return "\"" + name + "\""; }
}  // namespace

DBtable::DBtable(const char* name, int, DBtran* tran) : m_name(name ? name : ""), m_tran(tran) {}

DBtable::~DBtable() {
    m_cursor.reset();
    if (m_tran) {
        DBCriticalSection.Lock();
        m_tran->removeObject(this);
        DBCriticalSection.Unlock();
    }
}

KZDBRowBase* DBtable::getRowDescription() const {
    if (!m_rowDesc && m_makeRowDescription) m_rowDesc = m_makeRowDescription();
    return m_rowDesc;
}

int DBtable::fail(int code, const std::string& text) {
    m_lastStatus = code;
    m_lastError = text;
    return code;
}

std::string DBtable::getErrorStr(int code) const {
    if (code == 0) return "success";
    if (code == 100) return "no more rows";
    if (code == kMoreThanOneRow) return "more than one row matched";
    if (code == m_lastStatus && !m_lastError.empty()) return m_lastError;
    return code > 0 ? sqlite3_errstr(code) : "database error";
}

DbConnection* DBtable::connection() {
    std::string error;
    DbConnection* connection = m_tran ? m_tran->connection(&error) : DbDatabase::threadConnection(&error);
    if (!connection) fail(kError, error);
    return connection;
}

void DBtable::setWhereArgs(const char* format, const SqlArg* args, size_t count) {
    std::string error;
    SqlBound bound;
    m_select.clear();
    if (!formatSql(format, args, count, &m_where, &error, &bound)) {
        m_formatError = "where clause: " + error;
        m_where.clear();
        return;
    }
    m_formatError.clear();
    m_whereSql = SqlDialect::rewrite(bound.sql);
    m_whereParams = std::move(bound.params);
}

void DBtable::setOrderBy(const char* orderBy) {
    m_orderBy = orderBy ? SqlDialect::rewrite(orderBy) : "";
    m_select.clear();
}

std::string DBtable::fromClause() const {
    std::string sql = " FROM " + quotedName(m_name);
    if (!m_whereSql.empty()) sql += " WHERE " + m_whereSql;
    return sql;
}

const std::string& DBtable::selectText() {
    if (!m_select.empty()) return m_select;
    m_select = std::string("SELECT ") + (*m_columnList ? m_columnList : "*") + fromClause();
    if (!m_orderBy.empty()) m_select += " ORDER BY " + m_orderBy;
    if (m_top > 0) m_select += " LIMIT " + std::to_string(m_top);
    return m_select;
}

int DBtable::runBody() {
    DbConnection* c = connection();
    if (!c) return kError;
    std::string error;
    int status = runDbProcedure(*c, m_name, m_bodyArgs, &m_cursor, &error);
    return status == 0 ? 0 : fail(status, error);
}

int DBtable::openCursor() {
    m_cursor.reset();
    if (!m_formatError.empty()) return fail(kError, m_formatError);
    if (m_headerType != 1) return runBody();
    DbConnection* c = connection();
    if (!c) return kError;
    int status = 0;
    m_cursor = c->query(selectText(), m_whereParams, &status);
    return m_cursor ? 0 : fail(status, c->errorText());
}

int DBtable::closeCursor() {
    m_cursor.reset();
    return 0;
}

int DBtable::fetchCursor(bool) {
    if (!m_cursor) return fail(kError, std::string("no cursor is open on ") + m_label);
    int status = m_cursor->next();
    if (status == 100) return 100;
    if (status != 0) return fail(status, m_cursor->errorText());
    return readRow(*m_cursor);
}

int DBtable::fetchColumnBlobW(std::string& text) {
    std::string_view value;
    const int status = fetchColumnText(&value);
    if (status == 0) text = value;
    return status;
}

int DBtable::fetchColumnText(std::string_view* text) {
    if (!m_cursor) return fail(kError, std::string("no cursor is open on ") + m_label);
    int status = m_cursor->next();
    if (status == 100) return 100;
    if (status != 0) return fail(status, m_cursor->errorText());
    const char* value = m_cursor->columnCount() > 0 ? m_cursor->textAt(0) : nullptr;
    *text = value ? value : "";
    return 0;
}

bool DBtable::takeDocument(FkMessageBase& document) { return m_cursor && m_cursor->takeDocument(document); }

bool DBtable::takeText(std::string& text) { return m_cursor && m_cursor->takeText(text); }

bool DBtable::writtenAs(const FkMessageBase& document) const { return m_cursor && m_cursor->writtenAs(document); }

int DBtable::readRow(DbResult& result) {
    if (!m_desc || !m_record) return 0;
    char* record = static_cast<char*>(m_record);
    int available = result.columnCount();
    for (int i = 0; i < m_desc->columnCount; ++i) {
        const DbColumnDesc& column = m_desc->columns[i];
        char* field = record + column.offset;
        long long indicator = i >= available ? -1 : 0;  // -1 NULL, else a text's length
        switch (column.letter) {
        case 'i':
        case 'b':
        case 'x': {
            // NULL reads as 0; only a 0 needs the type looked at.
            long long value = indicator ? 0 : result.int64At(i);
            if (value == 0 && !indicator && result.isNull(i)) indicator = -1;
            if (column.letter == 'i')
                *reinterpret_cast<int*>(field) = static_cast<int>(value);
            else
                *reinterpret_cast<long long*>(field) = value;
            break;
        }
        case 'f': {
            double value = indicator ? 0 : result.realAt(i);
            if (value == 0 && !indicator && result.isNull(i)) indicator = -1;
            *reinterpret_cast<float*>(field) = static_cast<float>(value);
            break;
        }
        case 't': {
            DB_DATETIME& date = *reinterpret_cast<DB_DATETIME*>(field);
            const char* text = indicator ? nullptr : result.textAt(i);
            tagTIMESTAMP_STRUCT value{};
            if (!text) indicator = -1;
            if (!text || !parseTimestamp(text, &value))
                date.setNull();
            else
                date = value;
            break;
        }
        default: {
            const char* text = indicator ? nullptr : result.textAt(i);  // null for NULL
            size_t length = text ? std::strlen(text) : 0;
            indicator = text ? static_cast<long long>(length) : -1;
            if (column.width > 0) {
                utf8CopyWithin(field, column.width, text ? std::string_view(text, length) : std::string_view());
            } else {
                char*& heap = *reinterpret_cast<char**>(field);
                delete[] heap;
                heap = nullptr;
                if (text) {
                    heap = new char[length + 1];
                    std::memcpy(heap, text, length + 1);
                }
            }
        }
        }
        if (m_indicators) m_indicators[i] = indicator;
    }
    return 0;
}

int DBtable::readOneRow() {
    if (m_headerType != 1 && (!m_desc || m_desc->columnCount == 0)) {
        closeCursor();
        return 100;
    }
    int status = fetchCursor();
    if (status == 0 && m_cursor->next() == 0) status = kMoreThanOneRow;
    closeCursor();
    return status;
}

int getOneRow(DBtable* table, bool, int, int) {
    const int status = table->openCursor();
    return status != 0 ? status : table->readOneRow();
}

int getOneDocument(DBtable* table, FkMessageBase& document, bool* taken) {
    const int status = table->openCursor();
    if (status != 0) return status;
    *taken = table->takeDocument(document);
    if (!*taken) return table->readOneRow();
    table->closeCursor();
    return 0;
}

int getNextRow(DBtable* table, int* rowCount, int, int) {
    if (!table->m_cursor) {
        int status = table->openCursor();
        if (status != 0) return status;
        if (rowCount) *rowCount = 0;
    }
    int status = table->fetchCursor();
    if (status == 0) {
        if (rowCount) ++*rowCount;
    } else {
        table->closeCursor();
    }
    return status;
}

int getNextResult(DBtable* table, const DbResult** row) {
    if (!table->m_cursor)
        if (int status = table->openCursor()) return status;
    int status = table->m_cursor->next();
    if (status == 0) {
        *row = table->m_cursor.get();
        return 0;
    }
    if (status != 100) status = table->fail(status, table->m_cursor->errorText());
    table->closeCursor();
    return status;
}

std::vector<DbValue> DBtable::recordValues(bool withSerial, std::string* columns) const {
    std::vector<DbValue> values;
    const char* record = static_cast<const char*>(m_record);
    for (int i = 0; i < m_desc->columnCount; ++i) {
        const DbColumnDesc& column = m_desc->columns[i];
        if (!withSerial && m_keyName && strcasecmp(column.name, m_keyName) == 0) continue;
        const char* field = record + column.offset;
        switch (column.letter) {
        case 'i': values.emplace_back(*reinterpret_cast<const int*>(field)); break;
        case 'b':
        case 'x': values.emplace_back(*reinterpret_cast<const long long*>(field)); break;
        case 'f': values.emplace_back(static_cast<double>(*reinterpret_cast<const float*>(field))); break;
        case 't': {
            const DB_DATETIME& date = *reinterpret_cast<const DB_DATETIME*>(field);
            values.push_back(date.isNull ? DbValue() : DbValue(formatTimestamp(date.timestamp)));
            break;
        }
        default:
            if (column.width > 0)
                values.emplace_back(std::string(field, strnlen(field, column.width)));
            else
                values.emplace_back(*reinterpret_cast<const char* const*>(field));
        }
        if (!columns->empty()) *columns += ", ";
        *columns += quotedName(column.name);
    }
    return values;
}

int DBtable::rowInsert(bool) {
    if (m_headerType != 1 || !m_desc) return fail(kError, std::string(m_label) + " is not a table");
    DbConnection* c = connection();
    if (!c) return kError;
    const DbColumnDesc* serial = nullptr;
    for (int i = 0; m_keyAddress && i < m_desc->columnCount; ++i)
        if (strcasecmp(m_desc->columns[i].name, m_keyName) == 0) serial = &m_desc->columns[i];
    bool serialGiven = serial && (serial->letter == 'i' ? *static_cast<int*>(m_keyAddress) != 0
                                                        : *static_cast<long long*>(m_keyAddress) != 0);
    std::string columns;
    std::vector<DbValue> values = recordValues(!serial || serialGiven, &columns);
    std::string places;
    for (size_t i = 0; i < values.size(); ++i) places += (i ? ", ?" : "?") + std::to_string(i + 1);
    int status = c->execute("INSERT INTO " + quotedName(m_name) + " (" + columns + ") VALUES (" + places + ")", values);
    if (status != 0) return fail(status, c->errorText());
    if (serial && !serialGiven) {
        if (serial->letter == 'i')
            *static_cast<int*>(m_keyAddress) = static_cast<int>(c->lastInsertId());
        else
            *static_cast<long long*>(m_keyAddress) = c->lastInsertId();
    }
    return 0;
}

int DBtable::rowUpdateArgs(const char* format, const SqlArg* args, size_t count) {
    if (m_headerType != 1) return fail(kError, std::string(m_label) + " is not a table");
    if (!m_formatError.empty()) return fail(kError, m_formatError);
    std::string text, error;
    SqlBound bound;
    bound.firstIndex = static_cast<int>(m_whereParams.size()) + 1;
    if (!formatSql(format, args, count, &text, &error, &bound)) return fail(kError, "update: " + error);
    DbConnection* c = connection();
    if (!c) return kError;
    std::string sql = "UPDATE " + quotedName(m_name) + " SET " + SqlDialect::rewrite(bound.sql);
    if (!m_whereSql.empty()) sql += " WHERE " + m_whereSql;
    std::vector<DbValue> params = m_whereParams;
    params.insert(params.end(), bound.params.begin(), bound.params.end());
    int status = c->execute(sql, params);
    if (status != 0) return fail(status, c->errorText());
    return c->changes() > 0 ? 0 : 100;
}

int DBtable::rowDelete() {
    if (m_headerType != 1) return fail(kError, std::string(m_label) + " is not a table");
    if (!m_formatError.empty()) return fail(kError, m_formatError);
    DbConnection* c = connection();
    if (!c) return kError;
    int status = c->execute("DELETE" + fromClause(), m_whereParams);
    if (status != 0) return fail(status, c->errorText());
    return c->changes() > 0 ? 0 : 100;
}

long DBtable::getRowsInTable(int* error, bool) {
    auto report = [&](int code) {
        if (error) *error = code;
        return code == 0 ? 0L : -1L;
    };
    if (!m_formatError.empty()) return report(fail(kError, m_formatError));
    DbConnection* c = connection();
    if (!c) return report(kError);
    int status = 0;
    std::unique_ptr<DbResult> result = c->query("SELECT COUNT(*)" + fromClause(), m_whereParams, &status);
    if (!result) return report(fail(status, c->errorText()));
    status = result->next();
    if (status != 0) return report(fail(status, result->errorText()));
    long count = static_cast<long>(result->int64At(0));
    report(0);
    return count;
}

void DBtable::ClearBoundInputs() {
    m_boundInputs.clear();
    m_bodyArgs.clear();
}

void DBtable::BindInput(KZDBDataTypeBase* input) {
    m_boundInputs.emplace_back(input);
    switch (input->getDataType()) {
    case 1: m_bodyArgs.emplace_back(static_cast<KZDBInt*>(input)->getData()); break;
    case 2: m_bodyArgs.emplace_back(static_cast<double>(static_cast<KZDBFloat*>(input)->getData())); break;
    case 4: m_bodyArgs.emplace_back(static_cast<KZDBInt64*>(input)->getData()); break;
    case 6:
        m_bodyArgs.push_back(input->isNull() ? DbValue() : DbValue(static_cast<KZDB_string*>(input)->getData()));
        break;
    default: m_bodyArgs.emplace_back(input->toString(0)); break;
    }
}

bool DBtable::valuesClauseCheck(unsigned long n) {
    m_textReserve = n;
    m_text.reserve(n);
    return true;
}

bool DBtable::querySizeCheck(unsigned long n, bool) { return valuesClauseCheck(n); }

bool DBtable::formatText(const char* format, const SqlArg* args, size_t count) {
    std::string error;
    if (!formatSql(format, args, count, &m_text, &error)) {
        m_formatError = std::string(m_label) + ": " + error;
        return false;
    }
    if (m_textReserve && m_text.size() > m_textReserve) {
        m_formatError = std::string(m_label) + ": formatted text of " + std::to_string(m_text.size()) +
                        " characters exceeds its reserve of " + std::to_string(m_textReserve);
        return false;
    }
    m_formatError.clear();
    return true;
}
