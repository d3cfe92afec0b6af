#pragma once
// One Halvorn (a row of APP_Halvorn) with its Halvorn-wide settings: the
// global filter lists, the Sarrowen switch and the single settings (rows of
// APP_HalvornSetting, history kept). A list that was never stored reads
// empty, the switch 0. The single settings' setters stage the value, which
// the getters then answer; update() writes what was staged.
// Every call takes the caller's transaction (a DBtran*) or none and answers 0
// or an error code, with the text in getErrorString().

#include "platform/entity/rows/HalvornRows.h"

#include <map>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

class BackupContent;
class DBtran;

class KZHalvorn {
public:
    explicit KZHalvorn(unsigned long halvornId) : m_id(halvornId) {}
    // 0 when the Halvorn exists, kEntityNotFound when not, else the database's code.
    int lookup(void* tran = nullptr);
    const std::string& getErrorString() const { return m_error; }
    // The Halvorn's GUID (APP_Halvorn.oqGUID); 0, kEntityNotFound or the database's code.
    int getHalvornGUID(std::string& guid, void* tran = nullptr);
    // The Halvorn's number (APP_Halvorn.number); 0, kEntityNotFound or the database's code.
    int getHalvornNumber(int& number, void* tran = nullptr);
    // The client that stands for the Halvorn's central server (APP_Halvorn.clientId); 0, kEntityNotFound or
    // the database's code.
    int getClientId(unsigned long& clientId, void* tran = nullptr);
    // The Halvorn's alias (APP_Halvorn.aliasName), its name; 0, kEntityNotFound or the database's code.
    int getAliasName(std::string& alias, void* tran = nullptr);
    // Stages a new name, which getAliasName then answers and update() writes.
    int setHalvornName(const std::string& name) {
        m_stagedName = name;
        m_nameStaged = true;
        return 0;
    }
    // The application types of the agents anywhere in the Halvorn, in order.
    int getAgentTypes(std::vector<long>& types, void* tran = nullptr);

#define KZH_FILTER_GETTER(getter, name) \
    int getter(BackupContent& list, void* tran = nullptr) { return readList(name, list, tran); }
#define KZH_FILTER_SETTER(setter, name) \
    int setter(const BackupContent& list, void* tran = nullptr) { return writeList(name, list, tran); }
#define KZH_FILTER_LIST(getter, setter, name) KZH_FILTER_GETTER(getter, name) KZH_FILTER_SETTER(setter, name)
#include "platform/entity/stores/KZHalvornFilters.def"

    int getUseSarrowenGlobalFilters(unsigned long& value, void* tran = nullptr);
    int setUseSarrowenGlobalFilters(unsigned long value, void* tran = nullptr);

#define KZH_SETTING(getter, setter, name, Type)                                              \
    int getter(Type& value, void* tran = nullptr) { return readSetting(name, value, tran); } \
    int setter(const Type& value) { return stage(name, value); }
#include "platform/entity/stores/KZHalvornSettings.def"

    // The SLA settings: read with their default when never stored, written at once.
#define KZH_SLA_SETTING(suffix, name, fallback)                                                                    \
    int get_halvorn_##suffix(int& value, void* tran = nullptr) { return readNumber(name, fallback, value, tran); } \
    int set_halvorn_##suffix(int value, void* tran = nullptr) { return writeNumber(name, value, tran); }
#include "platform/entity/stores/KZHalvornSla.def"

    // Writes the staged settings in one transaction: 0, or the database's code
    // with nothing written (the settings stay staged).
    int update(void* tran = nullptr);

private:
    // The column of the Halvorn's row, as a text.
    int readColumn(HalvornRows::Column column, std::string& value, void* tran);
    template <class Type>
    int readSetting(const char* name, Type& value, void* tran) {
        std::string text;
        if (int status = readText(name, text, tran)) return status;
        if constexpr (std::is_same_v<Type, std::string>) {
            value = text;
        } else {
            long long number = 0;
            std::istringstream(text) >> number;
            value = static_cast<Type>(number);
        }
        return 0;
    }
    template <class Type>
    int stage(const char* name, const Type& value) {
        if constexpr (std::is_same_v<Type, std::string>)
            m_staged[name] = value;
        else
            m_staged[name] = std::to_string(static_cast<long long>(value));
        return 0;
    }
    // The stored number of `name`, else `fallback`.
    int readNumber(const char* name, int fallback, int& value, void* tran);
    // Stores `value` as the one row of `name`.
    int writeNumber(const char* name, int value, void* tran);
    // The staged text of `name`, else the stored one, else empty.
    int readText(const char* name, std::string& text, void* tran);

    int readList(const char* name, BackupContent& list, void* tran);
    // Replaces the current rows of `name` by `list`, whole or not at all.
    int writeList(const char* name, const BackupContent& list, void* tran);
    // Ends the current rows of `name` and inserts `list` on `tran`: 0 or the database's code.
    long replaceRows(DBtran* tran, const char* name, const BackupContent& list);

    unsigned long m_id;
    std::string m_error;
    std::map<std::string, std::string> m_staged;
    std::string m_stagedName;
    bool m_nameStaged = false;
};
