/*
 * Reads and writes the live rows of component properties and keeps replaced values as retired
 * rows. Reads and writes build the same three-part key and start from its live row. A write
 * compares that row with the new value and, if they differ, retires it and adds another inside one
 * transaction. The transaction is the caller's when one is given; otherwise the write opens and
 * ends its own. The AdaptersInterfaceDB methods are wrappers that return the status directly.
 */
#include "platform/entity/classes/ComponentPropertyStore.h"

#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/ClientGroupSettings.h"
#include "platform/entity/rows/ComponentPropertyRows.h"

#include <ctime>
#include <vector>

namespace {

constexpr int kClientGroupComponent = 8, kNumberKind = 7;

}  // namespace

int readComponentProperty(unsigned long propertyId, int componentType, unsigned long componentId,
                          ComponentPropertyValue& value, std::string& error, void* tran) {
    std::vector<DbRow> rows;
    const ComponentPropertyRows::Key key{componentType, static_cast<long long>(componentId),
                                         static_cast<long long>(propertyId)};
    if (long status = ComponentPropertyRows::liveRow(static_cast<DBtran*>(tran), key, rows, error))
        return static_cast<int>(status);
    // No row is reported apart from a database failure, with a text such as "component 12 of type
    // 8 has no property 3970".
    if (rows.empty()) {
        error = "component " + std::to_string(componentId) + " of type " + std::to_string(componentType) +
                " has no property " + std::to_string(propertyId);
        return kEntityNotFound;
    }
    // Column 0 is the row id, which only the write needs; the value itself starts at column 1.
    value.intValue = static_cast<unsigned long>(rows[0][1].asInt64());
    value.longValue = rows[0][2].asInt64();
    value.text = rows[0][3].asText();
    return kEntityOk;
}

int writeComponentProperty(unsigned long& rowId, unsigned long propertyId, int componentType, unsigned long componentId,
                           int dataType, const ComponentPropertyValue& value, std::string& error, void* tran) {
    DBtran own(false);
    DBtran* work = static_cast<DBtran*>(tran);
    // Without a caller's transaction, one is started here so that retiring and adding succeed or
    // fail as a pair.
    if (work == nullptr) {
        if (long status = own.startTran()) {
            error = own.errorText();
            return static_cast<int>(status);
        }
        work = &own;
    }
    const ComponentPropertyRows::Key key{componentType, static_cast<long long>(componentId),
                                         static_cast<long long>(propertyId)};
    // As a lambda, the steps can return early on an error and still reach the commit or rollback
    // below.
    auto run = [&]() -> long {
        std::vector<DbRow> rows;
        if (long status = ComponentPropertyRows::liveRow(work, key, rows, error)) return status;
        // All three parts must match for the write to be skipped; `dataType` is not compared.
        // Storing 5 over a live 5 only reports the existing row's id.
        if (!rows.empty() && static_cast<unsigned long>(rows[0][1].asInt64()) == value.intValue &&
            rows[0][2].asInt64() == value.longValue && rows[0][3].asText() == value.text) {
            rowId = static_cast<unsigned long>(rows[0][0].asInt64());
            return 0;
        }
        // Taken once, so the retired row and its successor are given the same second.
        const long long now = static_cast<long long>(std::time(nullptr));
        // Retiring has to come first: it works by key, so after the add it would find the new row
        // live under that key and close it too.
        if (long status = ComponentPropertyRows::retire(work, key, now, error)) return status;
        if (long status = ComponentPropertyRows::add(work, key, dataType, {value.intValue, value.longValue, value.text},
                                                     now, error))
            return status;
        // Read directly after the add and on the same transaction, because a further insert would
        // replace the id.
        rowId = static_cast<unsigned long>(dbLastInsertId(work));
        return 0;
    };
    long status = run();
    // Only a transaction opened here is ended here. If a step fails inside the caller's
    // transaction, the old row may already be retired, and the caller has to roll back.
    if (work == &own) {
        // The rollback's result is not looked at, so the first error stays in `status`. A failed
        // commit replaces `status` after `rowId` was set, so use `rowId` only when the result is
        // 0.
        if (status != 0)
            own.rollbackTran();
        else if ((status = own.commitTran()) != 0)
            error = own.errorText();
    }
    return static_cast<int>(status);
}

// Differs from ComponentLookup::getComponentProp only in returning a failure as it is, without
// fail(); the outputs are likewise untouched then.
int AdaptersInterfaceDB::getComponentProp(unsigned long propertyId, ComponentTypeEnum componentType,
                                          unsigned long componentId, PROPERTY_ENUM, unsigned long& intValue,
                                          long long& longValue, std::string& textValue, unsigned long&, unsigned long,
                                          std::string& error, void* tran) {
    ComponentPropertyValue value;
    int status = readComponentProperty(propertyId, componentType, componentId, value, error, tran);
    if (status != 0) return status;
    intValue = value.intValue, longValue = value.longValue, textValue = value.text;
    return 0;
}

int AdaptersInterfaceDB::setComponentProp(unsigned long& rowId, unsigned long propertyId,
                                          ComponentTypeEnum componentType, unsigned long componentId,
                                          PROPERTY_ENUM dataType, unsigned long intValue, long long longValue,
                                          const std::string& textValue, std::string& error, bool, void* tran) {
    return writeComponentProperty(rowId, propertyId, componentType, componentId, dataType,
                                  {intValue, longValue, textValue}, error, tran);
}

// A start time of 3600 is stored as the number 3600 with a zero long value and an empty text. The
// row id and error text stay local, so the caller learns only the status.
int AdaptersInterfaceDB::setJobStartTimeForCG(int clientGroupId, int startTime, DBtran* tran) {
    unsigned long rowId = 0;
    std::string error;
    return writeComponentProperty(rowId, ClientGroupSettingProperty::kJobStartTime, kClientGroupComponent,
                                  static_cast<unsigned long>(clientGroupId), kNumberKind,
                                  {static_cast<unsigned long>(startTime), 0, ""}, error, tran);
}
