#pragma once
// A table, stored procedure or query of the server database, with its record.
// Status codes: 0 a row or success, 100 no (more) rows, 1004 more than one row
// for getOneRow (the first is read), anything else an error whose text
// getErrorStr gives.
//
// Tables: setWhere/setOrderBy/setTop choose rows for the next fetch, update,
// delete or count; the where values run as bound parameters, so the SQL text
// repeats (getWhereClause gives the text form). Results bind to record
// fields by position in column order. Numbers read from NULL are 0, fixed texts "" and heap texts null;
// fixed texts keep at most N-1 characters. rowInsert writes the new serial
// value back through the key column's field. Where and update texts are run
// as given after the SQL Server idiom rewrite (SqlDialect.h); their %s values
// have their quotes doubled (SqlFormat.h).
// Procedures and queries: setValues binds typed arguments to the body that
// the server database holds for the object's name (a procedures/<name>.sql
// file or a native function); the text form is kept (getValuesClause).

#include "platform/db/DbObjectDesc.h"
#include "platform/db/DbValue.h"
#include "platform/db/SqlFormat.h"
#include "platform/thread/FXCriticalSection.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class DBtran;
class DbConnection;
class DbResult;
class KZDBRowBase;
class KZDBDataTypeBase;
class FkMessageBase;

class DBtable {
public:
    DBtable(const char* name, int option, DBtran* tran);
    virtual ~DBtable();
    DBtable(const DBtable&) = delete;
    DBtable& operator=(const DBtable&) = delete;

    virtual void dataBindClearFirstTime() {}
    virtual void dataBindClear() {}

    static int b_newDBBase;
    static FXCriticalSection DBCriticalSection;

    template <class... A>
    void setWhere(const char* format, const A&... args) {
        SqlArgs<A...> packed(args...);
        setWhereArgs(format, packed.values, packed.size);
    }
    void setWhereArgs(const char* format, const SqlArg* args, size_t count);
    void setOrderBy(const char* orderBy);
    void setTop(int top) {
        m_top = top;
        m_select.clear();
    }
    void setIsolationType(unsigned int type) { m_isolation = type; }
    void newSetIsolationType(unsigned int type) { m_isolation = type; }
    void setIsOkToConnect(bool ok) { m_okToConnect = ok; }
    // 1: the object runs with administrator access.
    int SetAdminAccess() { return m_adminAccess = 1; }

    int openCursor();
    int fetchCursor(bool = false);
    int closeCursor();
    // The text of the first column of the next row, whole.
    int fetchColumnBlobW(std::string& text);
    // The same without a copy, valid until the cursor moves or closes.
    int fetchColumnText(std::string_view* text);
    // Once the cursor is open, instead of a fetch: the next row's document
    // taken whole into `document` when the body answered it as a message of
    // that class; false, with nothing read, when it did not.
    bool takeDocument(FkMessageBase& document);
    // The same for the next row's one text, moved into `text` when the body
    // answered it as a text of its own.
    bool takeText(std::string& text);
    // Whether that text was written as the encoding of a message of
    // `document`'s class.
    bool writtenAs(const FkMessageBase& document) const;
    int rowInsert(bool = false);
    template <class... A>
    int rowUpdate(const char* format, const A&... args) {
        SqlArgs<A...> packed(args...);
        return rowUpdateArgs(format, packed.values, packed.size);
    }
    int rowUpdateArgs(const char* format, const SqlArg* args, size_t count);
    int rowDelete();
    long getRowsInTable(int* error, bool = false);
    std::string getErrorStr(int code) const;

    void setExtIndicatorArray(void* array) {
        if (b_newDBBase) m_indicators = static_cast<long long*>(array);
    }
    void ClearBoundInputs();
    // The object then belongs to this table.
    void BindInput(KZDBDataTypeBase* input);
    bool valuesClauseCheck(unsigned long n);
    bool querySizeCheck(unsigned long n, bool);
    template <class... A>
    bool CallDBsprintfWrapper(const char* format, const A&... args) {
        SqlArgs<A...> packed(args...);
        return formatText(format, packed.values, packed.size);
    }

    const std::string& getTableName() const { return m_name; }
    uint32_t getState() const { return m_state; }
    const std::string& getWhereClause() const { return m_where; }
    // The connection the object's statements run on; null with the text in getErrorStr(-1).
    DbConnection* getHandle() { return connection(); }
    DBtran* getTran() const { return m_tran; }
    // The transaction is going away; the object goes on without it.
    void detachTran() { m_tran = nullptr; }
    std::string getLabel() const { return m_label; }
    const std::string& getValuesClause() const { return m_text; }
    // What the last setValues reserved for the text form.
    unsigned long getTextReserve() const { return m_textReserve; }
    // Made when first asked for: the layer itself never reads it.
    KZDBRowBase* getRowDescription() const;
    int getBoundFlag() const { return m_boundFlag; }
    const char* getTag() const { return m_tag; }

    friend int getOneRow(DBtable* table, bool, int, int);
    friend int getOneDocument(DBtable* table, FkMessageBase& document, bool* taken);
    friend int getNextRow(DBtable* table, int* rowCount, int, int);
    friend int getNextResult(DBtable* table, const DbResult** row);

protected:
    // Set by generated constructors.
    const char* m_label = "";
    uint32_t m_headerType = 0;
    const char* m_columnList = "";
    const char* m_revision = nullptr;
    const char* m_keyName = nullptr;
    void* m_keyAddress = nullptr;
    int m_zeroWord = 0;
    char m_tag[21] = {};
    mutable KZDBRowBase* m_rowDesc = nullptr;
    KZDBRowBase* (*m_makeRowDescription)() = nullptr;  // null: the object has none
    int m_boundFlag = 0;
    // The record and its layout, bound by dataBindClearFirstTime.
    void* m_record = nullptr;
    const DbObjectDesc* m_desc = nullptr;
    // Typed arguments for the body of a procedure or query.
    std::vector<DbValue> m_bodyArgs;

    int fail(int code, const std::string& text);
    // getOneRow once the cursor is open.
    int readOneRow();
    // An order by that is already in SQLite's idiom.
    void setRewrittenOrderBy(const std::string& orderBy) {
        m_orderBy = orderBy;
        m_select.clear();
    }
    bool formatText(const char* format, const SqlArg* args, size_t count);

private:
    DbConnection* connection();
    std::string fromClause() const;
    const std::string& selectText();
    int readRow(DbResult& result);
    int runBody();
    std::vector<DbValue> recordValues(bool withSerial, std::string* columns) const;

    std::string m_name;
    DBtran* m_tran;
    std::string m_where;     // text form, for getWhereClause and logs
    std::string m_whereSql;  // with its values as ?1..?n
    std::vector<DbValue> m_whereParams;
    std::string m_orderBy;
    int m_top = 0;
    std::string m_select;  // built for the where, order and top in force
    unsigned m_isolation = 0;
    bool m_okToConnect = true;
    int m_adminAccess = 0;
    uint32_t m_state = 0;
    long long* m_indicators = nullptr;
    std::vector<std::unique_ptr<KZDBDataTypeBase>> m_boundInputs;
    std::string m_text;
    unsigned long m_textReserve = 0;
    std::unique_ptr<DbResult> m_cursor;
    std::string m_formatError;
    int m_lastStatus = 0;
    std::string m_lastError;
};

int getOneRow(DBtable* table, bool, int, int);
// getOneRow, or with the row's document taken whole into `document` instead
// (`taken` then true) when the body answered it as a message of that class.
int getOneDocument(DBtable* table, FkMessageBase& document, bool* taken);
int getNextRow(DBtable* table, int* rowCount, int, int);
// getNextRow with the row left where the cursor read it, not copied into the
// record: `*row` holds until the next call.
int getNextResult(DBtable* table, const DbResult** row);
