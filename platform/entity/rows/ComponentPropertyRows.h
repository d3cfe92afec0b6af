#pragma once
// The component properties (APP_ComponentProp): rows of a component type
// and id per property type, the current one of modified 0. Each call runs on
// `tran` (null: the thread's connection) and answers 0 or the database's
// code, with its text in `error` when one is given.

#include "platform/db/DbValue.h"

#include <optional>
#include <string>
#include <vector>

class DBtran;

namespace ComponentPropertyRows {

struct Key {
    long long componentType = 0, componentId = 0, propertyId = 0;
};
struct Value {
    unsigned long number = 0;
    long long wide = 0;
    std::string text;
};

// The newest current row of the property: id, longVal, longlongVal, stringVal (no row when none).
long liveRow(DBtran* tran, const Key& key, std::vector<DbRow>& found, std::string& error);
// Closes the current rows of the property at `modified`.
long retire(DBtran* tran, const Key& key, long long modified, std::string& error);
// A new current row of the property, created at `created`.
long add(DBtran* tran, const Key& key, int dataType, const Value& value, long long created, std::string& error);
// The longVal of the first current row of the property; nullopt when none.
long number(DBtran* tran, const Key& key, std::optional<long long>& value, std::string* error);
// A new current row holding only `number` (longVal), its longlongVal 0.
long addNumber(DBtran* tran, const Key& key, int dataType, long long number, std::string& error);
// How many rows, current or not, the property has (one row).
long count(DBtran* tran, const Key& key, std::vector<DbRow>& found, std::string& error);
// Removes every row of the property.
long remove(DBtran* tran, const Key& key, std::string& error);
// The current rows of a client group, in id order: propertyTypeId, longVal, longlongVal, stringVal.
long groupProperties(DBtran* tran, unsigned long groupId, std::vector<DbRow>& found, std::string& error);

}  // namespace ComponentPropertyRows
