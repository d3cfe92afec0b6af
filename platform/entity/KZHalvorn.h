#pragma once
// One Halvorn (a row of APP_Halvorn) with its Halvorn-wide settings: the
// global filter lists and the Sarrowen switch (rows of APP_HalvornSetting,
// history kept). A list that was never stored reads empty, the switch 0.
// Every call takes the caller's transaction (a DBtran*) or none and answers 0
// or an error code, with the text in getErrorString().

#include <string>
#include <vector>

class BackupContent;

class KZHalvorn {
public:
    explicit KZHalvorn(unsigned long halvornId) : m_id(halvornId) {}
    // 0 when the Halvorn exists, kEntityNotFound when not, else the database's code.
    int lookup(void* tran = nullptr);
    const std::string& getErrorString() const { return m_error; }
    // The Halvorn's GUID (APP_Halvorn.oqGUID); 0, kEntityNotFound or the database's code.
    int getHalvornGUID(std::string& guid, void* tran = nullptr);
    // The Halvorn's alias (APP_Halvorn.aliasName); 0, kEntityNotFound or the database's code.
    int getAliasName(std::string& alias, void* tran = nullptr);
    // The application types of the agents anywhere in the Halvorn, in order.
    int getAgentTypes(std::vector<long>& types, void* tran = nullptr);

#define KZH_FILTER_GETTER(getter, name) \
    int getter(BackupContent& list, void* tran = nullptr) { return readList(name, list, tran); }
#define KZH_FILTER_SETTER(setter, name) \
    int setter(const BackupContent& list, void* tran = nullptr) { return writeList(name, list, tran); }
#define KZH_FILTER_LIST(getter, setter, name) KZH_FILTER_GETTER(getter, name) KZH_FILTER_SETTER(setter, name)
#include "platform/entity/KZHalvornFilters.def"

    int getUseSarrowenGlobalFilters(unsigned long& value, void* tran = nullptr);
    int setUseSarrowenGlobalFilters(unsigned long value, void* tran = nullptr);

private:
    // The text column of the Halvorn's row that `sql` reads.
    int readText(const char* sql, std::string& value, void* tran);
    int readList(const char* name, BackupContent& list, void* tran);
    // Replaces the current rows of `name` by `list`, whole or not at all.
    int writeList(const char* name, const BackupContent& list, void* tran);

    unsigned long m_id;
    std::string m_error;
};
