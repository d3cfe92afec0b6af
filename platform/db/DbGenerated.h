#pragma once
// The shared half of every generated database class: the row description
// (KZDBGeneratedRow) and the table, procedure and query object
// (DBgeneratedObject) run the scheme from the object's DbObjectDesc, so the
// generated headers hold only data, the record and thin typed members.

#include "platform/db/DBtable.h"
#include "platform/db/DbObjectDesc.h"
#include "platform/db/KZDBRowBase.h"

#include <atomic>
#include <map>
#include <string>
#include <vector>

// The class-wide part of one row-description class, built once per process.
struct DbClassWide {
    std::string m_name;
    uint32_t m_type = 0;
    std::string structSchema;
    std::map<std::string, std::map<std::string, std::string>> m_foreignKeyMap;
    std::vector<std::string> m_staticColumnVec;
    std::atomic<uint8_t> s_isInitialized{0};
};

// A generated row description: class-wide part built once per class under
// the row-description lock, key and serial names per object.
class KZDBGeneratedRow : public KZDBRowBase {
public:
    KZDBGeneratedRow(const DbObjectDesc& desc, DbClassWide& classWide);

    int getSerialColNum() override;
    std::string getTableName() override { return m_classWide.m_name; }
    std::string getPrimaryWhere() override;
    std::vector<KZDBDataTypeBase*> getPrimaryData() override;
    std::vector<KZDBDataTypeBase*> getData() override {
        makeColumns();
        return m_columnVec;
    }
    std::string getStructDef() override { return m_classWide.structSchema; }
    void setTableName(std::string name) override { m_classWide.m_name = std::move(name); }
    const char* getColumnName_t2(const int& position) const override {
        return m_classWide.m_staticColumnVec[position].c_str();
    }
    void pushColumnName(const char* name) override { m_classWide.m_staticColumnVec.push_back(name); }
    int getHeaderType() override { return static_cast<int>(m_classWide.m_type); }
    virtual std::map<std::string, std::map<std::string, std::string>> getForeignKeyMap() {
        return m_classWide.m_foreignKeyMap;
    }

    const std::map<std::string, KZDBDataTypeBase*>& columnMap() {
        makeColumns();
        return m_columnMap;
    }
    const std::vector<std::string>& primaryKey() const { return m_primaryKey; }
    const std::string& serialColumn() const { return m_serialColumn; }
    bool generated() const { return m_generated; }

private:
    void buildClassWide();
    // The column objects are made when first asked for: the layer itself
    // never reads them, and making them costs most of a construction.
    void makeColumns();
    const DbObjectDesc& m_desc;
    DbClassWide& m_classWide;
};

class DBgeneratedObject : public DBtable {
public:
    DBgeneratedObject(const DbObjectDesc& desc, int option, DBtran* tran) : DBtable(desc.dbName, option, tran) {
        m_desc = &desc;
    }
    void dataBindClearFirstTime() override {}
    void dataBindClear() override { closeCursor(); }

protected:
    template <class Row>
    static KZDBRowBase* makeRow() {
        return new Row;
    }
    // Steps after the record exists: base fields, order by, binding,
    // indicator array, row description, tag, registration.
    void construct(void* record, long long* indicators, KZDBRowBase* (*makeRowDescription)());
    // Tables unbind first; every kind then frees its row description.
    void destruct();
    // Procedure and query arguments, typed.
    void setArgs(const SqlArg* args, size_t count);
    template <class... A>
    void setTypedValues(const A&... args) {
        SqlArgs<A...> packed(args...);
        setArgs(packed.values, packed.size);
    }
    // Hands the inputs to the base, which then owns them.
    void bindInputs(std::initializer_list<KZDBDataTypeBase*> inputs);
};

// Record copy for the tables whose definition asks for it: numbers copied,
// fixed texts bounded and terminated, heap texts duplicated; self-copy is a no-op.
void dbCopyRecord(const DbObjectDesc& desc, void* dest, const void* source);
