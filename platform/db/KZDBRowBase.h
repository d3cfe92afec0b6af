#pragma once
// Base of row descriptions: one value object per column, the key columns and
// the serial column of one object, plus the lock that guards the one-time
// set-up of each generated class's class-wide part.

#include "platform/db/KZDBDataType.h"
#include "platform/thread/KzSemaphore.h"

#include <map>
#include <string>
#include <vector>

class KZDBRowBase {
public:
    KZDBRowBase();
    virtual void lock();
    virtual void unLock();
    virtual ~KZDBRowBase();
    virtual std::string getColumnName(const int& position);
    virtual std::vector<KZDBDataTypeBase*> getData();
    virtual int getSerialColNum() = 0;
    virtual std::string getTableName() = 0;
    virtual std::string getPrimaryWhere() = 0;
    virtual std::vector<KZDBDataTypeBase*> getPrimaryData() = 0;
    virtual std::string getStructDef() { return std::string(); }
    virtual void setTableName(std::string name) = 0;
    virtual const char* getColumnName_t2(const int& position) const = 0;
    virtual void pushColumnName(const char* name) = 0;
    virtual int getHeaderType() { return -1; }
    virtual int searchForeignKey(std::string) { return 0; }
    virtual KZDBRowBase& operator=(KZDBRowBase&) { return *this; }

    // The schema text with every 'x' turned into 'b'.
    static std::string fillForTime(const char* schema);

    static KZSimpleDBSem* s_semColumnVec;

    KZDBRowBase(const KZDBRowBase&) = delete;

protected:
    bool m_generated = false;
    std::map<std::string, KZDBDataTypeBase*> m_columnMap;
    std::vector<KZDBDataTypeBase*> m_columnVec;
    std::string m_serialColumn;
    std::vector<std::string> m_primaryKey;
    KZSimpleDBSem* m_ownSem = nullptr;  // null until something needs it
    int64_t m_reserved[3] = {0, 0, 0};
};
