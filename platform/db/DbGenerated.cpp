/*
 * Runs the scheme of generated database classes from their DbObjectDesc tables. The first row
 * description of a class fills the shared DbClassWide under a lock; later ones find the flag set
 * and only copy key and serial names. Column objects follow on first request. For table, procedure
 * and query objects, construct sets the base fields and registers with the transaction, setArgs or
 * bindInputs supplies values, and destruct frees the row description.
 */
#include "platform/db/DbGenerated.h"

#include "platform/base/Utf8Cut.h"
#include "platform/db/DBsupport.h"
#include "platform/db/DBtran.h"
#include "platform/db/SqlDialect.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace {
// The order by of a class in SQLite's idiom, rewritten once per class.
const std::string& rewrittenOrderBy(const DbObjectDesc& desc) {
    static std::mutex mutex;
    // Keyed by the descriptor's address, so a descriptor must stay in place for the life of the
    // process. References to the map's elements survive rehashing, which lets the text be used
    // after the lock is released.
    static std::unordered_map<const DbObjectDesc*, std::string> rewritten;
    std::lock_guard<std::mutex> lock(mutex);
    auto found = rewritten.find(&desc);
    if (found == rewritten.end())
        found = rewritten.emplace(&desc, desc.orderBy ? SqlDialect::rewrite(desc.orderBy) : "").first;
    return found->second;
}

// Letters without a case of their own, such as 's' and 'u', get a string column.
KZDBDataTypeBase* makeColumn(char letter) {
    switch (letter) {
    case 'i': return new KZDBInt;
    case 'b':
    case 'x': return new KZDBInt64;
    case 'f': return new KZDBFloat;
    case 't': return new KZDB_datetime;
    default: return new KZDB_string;
    }
}
}  // namespace

KZDBGeneratedRow::KZDBGeneratedRow(const DbObjectDesc& desc, DbClassWide& classWide)
    : m_desc(desc), m_classWide(classWide) {
    m_generated = true;
    // The acquire load pairs with the release store at the end of buildClassWide: whoever reads 1
    // also sees the finished members. The check is repeated under the lock because another thread
    // may have built them while this one waited.
    if (m_classWide.s_isInitialized.load(std::memory_order_acquire) != 1) {
        lock();
        try {
            if (m_classWide.s_isInitialized.load(std::memory_order_relaxed) != 1) buildClassWide();
        } catch (...) {
            unLock();
            throw;
        }
        unLock();
    }
    for (int i = 0; i < desc.primaryKeyCount; ++i) m_primaryKey.push_back(desc.primaryKey[i]);
    if (desc.serialColumn) m_serialColumn = desc.serialColumn;
}

// Fills the vector by declared position and the map by name, both pointing at the same objects.
// With columns B, A and columnOrder {1, 0}, A is made first and goes to m_columnVec[1], then B to
// m_columnVec[0].
void KZDBGeneratedRow::makeColumns() {
    if (static_cast<int>(m_columnVec.size()) == m_desc.columnCount) return;
    m_columnVec.assign(m_desc.columnCount, nullptr);
    // Made in name order, so that every insertion lands at the map's end.
    for (int k = 0; k < m_desc.columnCount; ++k) {
        int i = m_desc.columnOrder[k];
        m_columnVec[i] = makeColumn(m_desc.columns[i].letter);
        m_columnMap.emplace_hint(m_columnMap.end(), m_desc.columns[i].name, m_columnVec[i]);
    }
}

// Everything is built aside first, so a failure leaves the members empty
// and the next construction starts again.
void KZDBGeneratedRow::buildClassWide() {
    std::string schema = fillForTime(m_desc.schema);
    std::map<std::string, std::map<std::string, std::string>> keys;
    for (int i = 0; i < m_desc.foreignKeyCount; ++i) {
        const DbForeignKeyDesc& key = m_desc.foreignKeys[i];
        keys[key.table][key.column] = key.refColumn;
    }
    std::vector<std::string> names;
    for (int i = 0; i < m_desc.columnCount; ++i) names.emplace_back(m_desc.columns[i].name);
    std::string name = m_desc.className;  // the row description is named after the class
    // This runs during construction, so the virtual call reaches this class's setTableName and not
    // an override in a derived class.
    setTableName(std::move(name));
    m_classWide.m_type = static_cast<uint32_t>(m_desc.headerType);
    m_classWide.structSchema = std::move(schema);
    m_classWide.m_foreignKeyMap = std::move(keys);
    m_classWide.m_staticColumnVec = std::move(names);
    // Must stay last: once the flag reads 1, other threads use the members without taking the
    // lock.
    m_classWide.s_isInitialized.store(1, std::memory_order_release);
}

// The zero-based position of the serial column in declared order, or -1 when no column has exactly
// that name.
int KZDBGeneratedRow::getSerialColNum() {
    const std::vector<std::string>& names = m_classWide.m_staticColumnVec;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == m_serialColumn) return static_cast<int>(i);
    return -1;
}

// One placeholder per key column, in the order in which getPrimaryData returns the values; both
// walk m_primaryKey.
std::string KZDBGeneratedRow::getPrimaryWhere() {
    std::string text;
    for (size_t i = 0; i < m_primaryKey.size(); ++i) {
        text += m_primaryKey[i] + " = ?";
        if (i + 1 < m_primaryKey.size()) text += "AND ";
    }
    return text;
}

std::vector<KZDBDataTypeBase*> KZDBGeneratedRow::getPrimaryData() {
    makeColumns();
    std::vector<KZDBDataTypeBase*> data;
    for (const std::string& name : m_primaryKey) {
        auto found = m_columnMap.find(name);
        // A key name without a column keeps its place as null, so the later values still match
        // their placeholders.
        data.push_back(found == m_columnMap.end() ? nullptr : found->second);
    }
    return data;
}

void DBgeneratedObject::construct(void* record, long long* indicators, KZDBRowBase* (*makeRowDescription)()) {
    const DbObjectDesc& d = *m_desc;
    m_record = record;
    m_headerType = static_cast<uint32_t>(d.headerType);
    m_columnList = d.columnList;
    m_revision = d.revision;
    m_keyName = d.keyName;
    // The address points into the caller's record, which must therefore stay where it is while the
    // key address is in use.
    m_keyAddress = d.keyOffset >= 0 ? static_cast<char*>(record) + d.keyOffset : nullptr;
    m_zeroWord = 0;
    m_label = d.label;
    if (d.headerType == 1) setRewrittenOrderBy(rewrittenOrderBy(d));
    dataBindClearFirstTime();
    if (d.headerType == 3 || d.columnCount > 0) setExtIndicatorArray(indicators);
    m_makeRowDescription = b_newDBBase == 1 ? makeRowDescription : nullptr;
    if (d.headerType == 2 && d.tag) strcpy_s(m_tag, sizeof m_tag, d.tag);
    DBCriticalSection.Lock();
    try {
        // An object without a transaction is simply not registered. An exception from addObject
        // ends in the catch below, so construction still completes, with the object detached.
        if (getTran()) getTran()->addObject(this);
    } catch (...) {
        detachTran();  // not registered, so the transaction could not detach it when it ends
        log_error(d.headerPath, d.logLine, "%s Constructor [0x%08x], caught an exception", d.className,
                  static_cast<unsigned>(reinterpret_cast<uintptr_t>(this)));
    }
    DBCriticalSection.Unlock();
}

// For a table, dataBindClear closes the cursor. Clearing the pointer after the delete makes a
// second call harmless to the row description.
void DBgeneratedObject::destruct() {
    if (m_desc->headerType == 1) dataBindClear();
    delete m_rowDesc;
    m_rowDesc = nullptr;
}

// Keeps the arguments in two forms: typed values in m_bodyArgs, and text formatted into the query
// or values clause. paramKinds must have a letter for each argument.
void DBgeneratedObject::setArgs(const SqlArg* args, size_t count) {
    const DbObjectDesc& d = *m_desc;
    // A procedure's values are bound as its inputs would bind them, without
    // making the inputs first: numbers that are not 64-bit as ints.
    const bool procedure = d.headerType == 2 && b_newDBBase != 0;
    if (procedure) ClearBoundInputs();
    m_bodyArgs.clear();
    m_bodyArgs.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const SqlArg& a = args[i];
        if (a.kind == SqlArg::Text)
            m_bodyArgs.emplace_back(a.text || !procedure ? a.text : "");  // an input text is never NULL
        else if (procedure && d.paramKinds[i] != 'b')
            m_bodyArgs.emplace_back(static_cast<int>(a.i));
        else
            m_bodyArgs.emplace_back(a.i);
    }
    if (procedure) m_boundFlag = 1;
    // The text form, with its allowance: 12 per int, 22 per 64-bit value, each text after quote doubling.
    // A query known only by its batch's length still reserves; it has no text form to format.
    const char* format = d.headerType == 3 ? d.queryTemplate : d.valuesFormat;
    if (!format && d.headerType != 3) return;
    // The format's own length is the base of the estimate. "%d,N'%s'" has 8 characters, so an int
    // and a text come to 20 plus the text's doubled length.
    unsigned long n = d.headerType == 3 ? static_cast<unsigned long>(d.templateLength) : std::strlen(format);
    for (size_t i = 0; i < count; ++i)
        n += args[i].kind == SqlArg::Text ? doubledLength(args[i].text) : (d.paramKinds[i] == 'b' ? 22 : 12);
    if (d.headerType == 3) {
        querySizeCheck(2 * n, false);
        // The space has to be reserved before formatting; for a query it is twice the estimate.
        if (format) formatText(format, args, count);
    } else if (n != 0) {
        valuesClauseCheck(n);
        formatText(format, args, count);
    }
}

// Earlier inputs are cleared first, so a repeated call replaces them instead of appending. The
// list order is the binding order.
void DBgeneratedObject::bindInputs(std::initializer_list<KZDBDataTypeBase*> inputs) {
    ClearBoundInputs();
    for (KZDBDataTypeBase* input : inputs) BindInput(input);
    m_boundFlag = 1;
}

// Copies column by column at the descriptor's offsets, so bytes of the record that belong to no
// column stay as they were in dest.
void dbCopyRecord(const DbObjectDesc& desc, void* dest, const void* source) {
    if (dest == source) return;
    char* to = static_cast<char*>(dest);
    const char* from = static_cast<const char*>(source);
    for (int i = 0; i < desc.columnCount; ++i) {
        const DbColumnDesc& c = desc.columns[i];
        switch (c.letter) {
        case 'i': std::memcpy(to + c.offset, from + c.offset, sizeof(int)); break;
        case 'b':
        case 'x': std::memcpy(to + c.offset, from + c.offset, sizeof(long long)); break;
        case 'f': std::memcpy(to + c.offset, from + c.offset, sizeof(float)); break;
        case 't':
            *reinterpret_cast<DB_DATETIME*>(to + c.offset) = *reinterpret_cast<const DB_DATETIME*>(from + c.offset);
            break;
        default:
            if (c.width > 0) {
                const char* text = from + c.offset;
                // strnlen stops one byte before the width, so a source field without a terminator
                // is not read past its end: a width of 10 reads at most 9 bytes of text.
                utf8CopyWithin(to + c.offset, c.width, std::string_view(text, strnlen(text, c.width - 1)));
            } else {
                char*& target = *reinterpret_cast<char**>(to + c.offset);
                const char* text = *reinterpret_cast<const char* const*>(from + c.offset);
                // The copy is made before the old text is freed, so a failed allocation leaves the
                // target intact. The target must hold null or memory from new[], as delete[] is
                // applied to it; a null source leaves null.
                char* copy = nullptr;
                if (text) {
                    size_t length = std::strlen(text);
                    copy = new char[length + 1];
                    std::memcpy(copy, text, length + 1);
                }
                delete[] target;
                target = copy;
            }
        }
    }
}
