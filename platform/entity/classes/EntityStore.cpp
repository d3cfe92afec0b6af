#include "platform/entity/classes/EntityStore.h"

#include "Db/Tbl/APP_Application.h"
#include "Db/Tbl/APP_BackupSetName.h"
#include "Db/Tbl/APP_BackupSetProp.h"
#include "Db/Tbl/APP_Client.h"
#include "Db/Tbl/APP_ClientProp.h"
#include "Db/Tbl/APP_EntityContent.h"
#include "Db/Tbl/APP_InstanceName.h"
#include "Db/Tbl/APP_InstanceProp.h"
#include "Db/Tbl/APP_JOVName.h"
#include "Db/Tbl/APP_JOVProp.h"
#include "Db/Tbl/APP_SubClientProp.h"
#include "Db/Tbl/APP_jOVType.h"
#include "platform/db/DBsupport.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/TranWrapper.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/ServiceRecords.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/rows/ClientRows.h"
#include "platform/entity/rows/EntityPropertyRows.h"

#include <cstring>
#include <ctime>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

const int kNoRow = 100;
const int kMoreRows = 1004;
const int kDeletedSubclient = 4;
// The longest name a request may give a backup set (2,043 characters) and its
// terminator: wider than the field of its row's record, so that name is read
// and written as a whole text. An instance's name (1,023 bytes) and a
// subclient's (256 characters) fit their records' fields.
const size_t kBackupSetNameWidth = 2048;

const char* kindName(EntityKind kind) {
    switch (kind) {
    case EntityKind::Client: return "client";
    case EntityKind::AgentType: return "agent";
    case EntityKind::Instance: return "instance";
    case EntityKind::BackupSet: return "backup set";
    case EntityKind::Subclient: return "subclient";
    }
    return "entity";
}

int fail(EntityState& state, int status, const std::string& text) {
    state.lastError = text;
    return status;
}

int databaseError(EntityState& state, const DBtable& table, int status) {
    return fail(state, status, table.getErrorStr(status));
}

int notFound(EntityKind kind, EntityState& state) {
    return fail(state, kEntityNotFound,
                std::string("the ") + kindName(kind) + " " + std::to_string(state.id) + " does not exist");
}

void assignText(char*& field, const std::string& value) {
    delete[] field;
    field = new char[value.size() + 1];
    memcpy(field, value.c_str(), value.size() + 1);
}

std::string textOf(const char* field) { return field ? field : ""; }

// The first subclient row that places `column` = id under a client.
int clientOfSubclients(const char* column, unsigned long id, unsigned long& clientId, DBtran* tran) {
    APP_Application rows(tran);
    std::string where = std::string(column) + " = %lu";
    rows.setWhereArgs(where.c_str(), SqlArgs<unsigned long>(id).values, 1);
    int status = getOneRow(&rows, false, -1, 0);
    if (status == 0 || status == kMoreRows) clientId = static_cast<unsigned long>(rows.getDataPtr()->clientId);
    return status == kMoreRows ? 0 : status;
}

// A name set by the caller since the last update stays.
void loadName(EntityState& state, const char* stored) {
    if (!state.nameStaged) state.name = stored;
}

// The answer of a read of the entity's own row.
int identityStatus(EntityKind kind, EntityState& state, const DBtable& table, int status) {
    if (status == kNoRow) return notFound(kind, state);
    if (status != 0) return databaseError(state, table, status);
    state.componentId = state.id;
    return kEntityOk;
}

// The whole name of a row whose names outgrow its record's field.
int readWholeName(const char* table, EntityState& state, DBtran* tran) {
    std::vector<DbRow> rows;
    std::string error;
    if (EntityPropertyRows::wholeName(table, state.id, rows, tran, error) != 0) return fail(state, -1, error);
    if (!rows.empty()) loadName(state, rows[0][0].asText().c_str());
    return kEntityOk;
}

// An instance or backup set: its name row, and its client through its subclients.
template <class Table>
int readNamed(EntityKind kind, const char* subclientColumn, size_t nameWidth, EntityState& state, DBtran* tran) {
    Table table(tran);
    table.setWhere("id = %lu", state.id);
    int status = getOneRow(&table, false, -1, 0);
    if (status == 0) {
        loadName(state, table.getDataPtr()->name);
        if (nameWidth > sizeof table.getDataPtr()->name)
            if (int whole = readWholeName(table.getTableName().c_str(), state, tran)) return whole;
        state.status = table.getDataPtr()->status;
        int client = clientOfSubclients(subclientColumn, state.id, state.clientId, tran);
        if (client != 0 && client != kNoRow)
            return fail(state, client, "reading the subclients of the " + std::string(kindName(kind)) + " failed");
    }
    return identityStatus(kind, state, table, status);
}

// The name of the agent's application type, from the type table.
int readAgentTypeName(EntityState& state, DBtran* tran) {
    APP_jOVType type(tran);
    type.setWhere("type = %lu", state.id);
    int status = getOneRow(&type, false, -1, 0);
    if (status == 0) loadName(state, type.getDataPtr()->name);
    return status == 0 || status == kNoRow ? kEntityOk : databaseError(state, type, status);
}

// Fills the identity of the entity: its name, client and property owner.
int readIdentity(EntityKind kind, EntityState& state, DBtran* tran) {
    if (state.id == 0) return notFound(kind, state);
    switch (kind) {
    case EntityKind::Client: {
        APP_Client client(tran);
        client.setWhere("id = %lu", state.id);
        int status = getOneRow(&client, false, -1, 0);
        if (status == 0) {
            loadName(state, client.getDataPtr()->name);
            state.clientId = state.id;
        }
        return identityStatus(kind, state, client, status);
    }
    case EntityKind::AgentType: {
        APP_JOVName agent(tran);
        agent.setWhere("clientId = %lu AND appTypeId = %lu", state.clientId, state.id);
        int status = getOneRow(&agent, false, -1, 0);
        if (status == 0 || status == kMoreRows) {
            state.componentId = static_cast<unsigned long>(agent.getDataPtr()->id);
            state.status = agent.getDataPtr()->status;
            return readAgentTypeName(state, tran);
        }
        if (status == kNoRow)
            return fail(state, kEntityNotFound,
                        "the agent " + std::to_string(state.id) + " of client " + std::to_string(state.clientId) +
                            " does not exist");
        return databaseError(state, agent, status);
    }
    case EntityKind::Instance:
        return readNamed<APP_InstanceName>(kind, "instance", sizeof APP_InstanceName_t::name, state, tran);
    case EntityKind::BackupSet:
        return readNamed<APP_BackupSetName>(kind, "backupSet", kBackupSetNameWidth, state, tran);
    case EntityKind::Subclient: {
        APP_Application subclient(tran);
        subclient.setWhere("id = %lu", state.id);
        int status = getOneRow(&subclient, false, -1, 0);
        if (status == 0) {
            loadName(state, subclient.getDataPtr()->subclientName);
            state.clientId = static_cast<unsigned long>(subclient.getDataPtr()->clientId);
            state.status = subclient.getDataPtr()->subclientStatus;
        }
        return identityStatus(kind, state, subclient, status);
    }
    }
    return notFound(kind, state);
}

enum class CurrentRow { Absent, Holds, Differs };

template <class Table>
constexpr const char* kPropertyTable = nullptr;
template <>
constexpr const char* kPropertyTable<APP_ClientProp> = "APP_ClientProp";
template <>
constexpr const char* kPropertyTable<APP_JOVProp> = "APP_JOVProp";
template <>
constexpr const char* kPropertyTable<APP_InstanceProp> = "APP_InstanceProp";
template <>
constexpr const char* kPropertyTable<APP_BackupSetProp> = "APP_BackupSetProp";
template <>
constexpr const char* kPropertyTable<APP_SubClientProp> = "APP_SubClientProp";

// The text as the record field `Field` keeps it: a fixed field cuts it at a
// character within its width, a heap text keeps it whole; either ends at
// its first NUL.
template <class Field>
std::string storedText(const std::string& value) {
    if constexpr (std::is_array_v<Field>) {
        char field[std::extent_v<Field>];
        kzstrcpy(field, value.c_str(), sizeof field);
        return field;
    } else {
        return value.c_str();
    }
}

// The property rows of one kind of entity, in its own table.
template <class Table>
struct PropertyRows {
    using Record = std::remove_pointer_t<decltype(std::declval<Table&>().getDataPtr())>;

    static EntityPropertyRows::Property named(const EntityState& state, const std::string& name) {
        return {kPropertyTable<Table>, state.componentId, name};
    }

    // Every property, or the one named `only`.
    static int load(DBtran* tran, EntityState& state, ApplProperties& cache, const std::string* only = nullptr) {
        Table rows(tran);
        std::string where = state.refTime == 0
                                ? "componentNameId = %lu AND modified = 0"
                                : "componentNameId = %lu AND created <= %lld AND (modified = 0 OR modified > %lld)";
        std::vector<SqlArg> args{state.componentId};
        if (state.refTime != 0) args.insert(args.end(), {state.refTime, state.refTime});
        if (only) {
            where += " AND attrName = '%s'";
            args.emplace_back(*only);
        }
        rows.setWhereArgs(where.c_str(), args.data(), args.size());
        int count = 0, status;
        while ((status = getNextRow(&rows, &count, -1, 0)) == 0) {
            auto* row = rows.getDataPtr();
            if (state.staged.count(row->attrName)) continue;
            cache.updatePropCache(ApplProperty(row->attrName, row->attrType, textOf(row->attrVal), 0));
        }
        return status == kNoRow ? kEntityOk : databaseError(state, rows, status);
    }

    // Closes the current row of `name` (its modified becomes now).
    static int close(DBtran* tran, EntityState& state, const std::string& name, long long now,
                     bool* changed = nullptr) {
        int changes = 0;
        std::string error;
        if (long status = EntityPropertyRows::close(named(state, name), now, changes, tran, error))
            return fail(state, static_cast<int>(status), error);
        if (changes && changed) *changed = true;
        return kEntityOk;
    }

    // Whether the property has a current row and whether that one row holds its value.
    static int readCurrent(DBtran* tran, EntityState& state, const ApplProperty& property, CurrentRow& found) {
        int rows = 0;
        bool holds = false;
        std::string error;
        const std::string stored = storedText<decltype(Record::attrVal)>(property.getStringValue());
        long status = EntityPropertyRows::eachCurrent(
            named(state, storedText<decltype(Record::attrName)>(property.getName())),
            [&](const DbResult& row) {
                const char* value = row.textAt(1);
                holds = ++rows == 1 && row.int64At(0) == property.getType() && stored == (value ? value : "");
            },
            tran, error);
        if (status != 0) return fail(state, static_cast<int>(status), error);
        found = rows == 0 ? CurrentRow::Absent : holds ? CurrentRow::Holds : CurrentRow::Differs;
        return kEntityOk;
    }

    // Whether `name` has a current row.
    static int hasCurrent(DBtran* tran, EntityState& state, const std::string& name, bool& found) {
        found = false;
        std::string error;
        long status = EntityPropertyRows::eachCurrent(
            named(state, name), [&](const DbResult&) { found = true; }, tran, error);
        return status == 0 ? kEntityOk : fail(state, static_cast<int>(status), error);
    }

    // Keeps the current row when it already holds the value; otherwise closes
    // it and inserts the new current row.
    // `known`, when given, is what the current row was found to be by a read
    // that still holds (in the thread's open transaction).
    static int write(DBtran* tran, EntityState& state, const ApplProperty& property, long long now,
                     bool* changed = nullptr, const CurrentRow* known = nullptr) {
        if (known && *known == CurrentRow::Holds) return kEntityOk;
        const std::string name = storedText<decltype(Record::attrName)>(property.getName());
        const EntityPropertyRows::Written written = {now, property.getType(),
                                                     storedText<decltype(Record::attrVal)>(property.getStringValue())};
        std::string error;
        int status = kEntityOk;
        if (known && *known == CurrentRow::Differs) {
            status = close(tran, state, name, now);
        } else if (!known) {
            // A row that differs is closed; nothing closed, a current row holds the value.
            int closed = 0;
            if (long rc = EntityPropertyRows::closeDiffering(named(state, name), written, closed, tran, error))
                status = fail(state, static_cast<int>(rc), error);
            bool held = false;
            if (status == kEntityOk && !closed) status = hasCurrent(tran, state, name, held);
            if (held) return status;
        }
        if (status != kEntityOk) return status;
        if (long rc = EntityPropertyRows::add(named(state, name), written, tran, error))
            return fail(state, static_cast<int>(rc), error);
        if (changed) *changed = true;
        return kEntityOk;
    }
};

// Runs `work` with the kind's property table type.
template <class Work>
int withPropertyRows(EntityKind kind, Work work) {
    switch (kind) {
    case EntityKind::Client: return work(PropertyRows<APP_ClientProp>());
    case EntityKind::AgentType: return work(PropertyRows<APP_JOVProp>());
    case EntityKind::Instance: return work(PropertyRows<APP_InstanceProp>());
    case EntityKind::BackupSet: return work(PropertyRows<APP_BackupSetProp>());
    case EntityKind::Subclient: return work(PropertyRows<APP_SubClientProp>());
    }
    return kEntityNotAvailable;
}

// Runs `work` in the caller's transaction or one of its own, committed when
// the work succeeds and rolled back when it fails.
template <class Work>
int inTransaction(EntityState& state, void* tran, Work work) {
    TranWrapper wrapper(static_cast<DBtran*>(tran), "EntityStore");
    std::string error;
    if (long status = wrapper.ensureTran(&error)) return fail(state, static_cast<int>(status), error);
    int status = work(static_cast<DBtran*>(wrapper));
    if (status != kEntityOk) {
        wrapper.rollbackIfOwnTran(&error);
        return status;
    }
    if (long committed = wrapper.commitIfOwnTran(&error)) return fail(state, static_cast<int>(committed), error);
    return kEntityOk;
}

// Applies the staged status bits to the entity's own row.
template <class Table>
int writeStatus(const char* column, unsigned long key, EntityState& state, DBtran* tran) {
    Table table(tran);
    table.setWhere("id = %lu", key);
    std::string change = std::string(column) + " = (" + column + " | %d) & ~%d";
    int status = table.rowUpdateArgs(change.c_str(), SqlArgs<int, int>(state.statusSet, state.statusCleared).values, 2);
    return status == 0 ? kEntityOk : databaseError(state, table, status);
}

// A subclient marked deleted keeps the time of its deletion.
int writeDeletedTime(EntityState& state, DBtran* tran) {
    const long long now = static_cast<long long>(time(nullptr));
    ApplProperty deleted(kSubclientDeletedTime, ApplProperty::kNumber, std::to_string(now), 0);
    return PropertyRows<APP_SubClientProp>::write(tran, state, deleted, now);
}

int writeStatusBits(EntityKind kind, EntityState& state, DBtran* tran) {
    if (!(state.statusSet | state.statusCleared)) return kEntityOk;
    int status = kEntityOk;
    switch (kind) {
    case EntityKind::Client: return kEntityNotAvailable;
    case EntityKind::AgentType: status = writeStatus<APP_JOVName>("status", state.componentId, state, tran); break;
    case EntityKind::Instance: status = writeStatus<APP_InstanceName>("status", state.id, state, tran); break;
    case EntityKind::BackupSet: status = writeStatus<APP_BackupSetName>("status", state.id, state, tran); break;
    case EntityKind::Subclient:
        status = writeStatus<APP_Application>("subclientStatus", state.id, state, tran);
        if (status == kEntityOk && (state.statusSet & kDeletedSubclient)) status = writeDeletedTime(state, tran);
        break;
    }
    if (status == kEntityOk) {
        state.status = (state.status | state.statusSet) & ~state.statusCleared;
        state.statusSet = state.statusCleared = 0;
    }
    return status;
}

// Writes a name set since the last update to the entity's own row.
template <class Table>
int writeName(const char* column, size_t width, EntityState& state, DBtran* tran) {
    if (state.name.size() >= width) return fail(state, kEntityBadValue, "the name " + state.name + " is too long");
    Table table(tran);
    table.setWhere("id = %lu", state.id);
    std::string change = std::string(column) + " = '%s'";
    int status = table.rowUpdateArgs(change.c_str(), SqlArgs<std::string>(state.name).values, 1);
    return status == 0 ? kEntityOk : databaseError(state, table, status);
}

int writeStagedName(EntityKind kind, EntityState& state, DBtran* tran) {
    if (!state.nameStaged) return kEntityOk;
    int status = kEntityNotAvailable;
    switch (kind) {
    case EntityKind::Instance:
        status = writeName<APP_InstanceName>("name", sizeof APP_InstanceName_t::name, state, tran);
        break;
    case EntityKind::BackupSet: status = writeName<APP_BackupSetName>("name", kBackupSetNameWidth, state, tran); break;
    case EntityKind::Subclient:
        status = writeName<APP_Application>("subclientName", sizeof APP_Application_t::subclientName, state, tran);
        break;
    case EntityKind::Client:
    case EntityKind::AgentType: break;
    }
    if (status == kEntityNotAvailable)
        return fail(state, status, std::string("the name of a ") + kindName(kind) + " is not changed here");
    if (status == kEntityOk) state.nameStaged = false;
    return status;
}

// A backup set that changed keeps the time of its last change in its own row.
int stampChange(EntityKind kind, EntityState& state, DBtran* tran, long long now) {
    if (kind != EntityKind::BackupSet) return kEntityOk;
    APP_BackupSetName row(tran);
    row.setWhere("id = %lu", state.id);
    int status = row.rowUpdate("modified = %lld", now);
    return status == 0 || status == kNoRow ? kEntityOk : databaseError(state, row, status);
}

int ensureIdentity(EntityKind kind, EntityState& state, DBtran* tran) {
    return state.componentId != 0 ? kEntityOk : readIdentity(kind, state, tran);
}

// True when this thread has a transaction open: what it reads then holds
// until it writes, as no other connection writes meanwhile.
bool threadInTransaction() {
    std::string error;
    DbConnection* connection = DbDatabase::threadConnection(&error);
    return connection && !connection->openTransactions().empty();
}

// Without a caller's transaction, writes that would change nothing open no
// transaction of their own: these read whether every property of `list`
// already holds its value, and whether any of `names` has a current row.
// With `found`, every property's current row is read into it, in list order.
int allHeld(EntityKind kind, EntityState& state, const PropertiesList& list, bool& held,
            std::vector<CurrentRow>* found = nullptr) {
    held = true;
    int status = ensureIdentity(kind, state, nullptr);
    for (auto it = list.begin(); status == kEntityOk && (held || found) && it != list.end(); ++it)
        status = withPropertyRows(kind, [&](auto rows) {
            CurrentRow current = CurrentRow::Differs;
            int read = rows.readCurrent(nullptr, state, **it, current);
            held = held && current == CurrentRow::Holds;
            if (found) found->push_back(current);
            return read;
        });
    return status;
}

int anyCurrent(EntityKind kind, EntityState& state, const std::list<std::string>& names, bool& found) {
    found = false;
    int status = ensureIdentity(kind, state, nullptr);
    for (auto it = names.begin(); status == kEntityOk && !found && it != names.end(); ++it)
        status = withPropertyRows(kind, [&](auto rows) { return rows.hasCurrent(nullptr, state, *it, found); });
    return status;
}

}  // namespace

int EntityStore::lookup(EntityKind kind, ApplProperties& cache, EntityState& state, void* tran) {
    DBtran* db = static_cast<DBtran*>(tran);
    int status = readIdentity(kind, state, db);
    if (status != kEntityOk) return status;
    return withPropertyRows(kind, [&](auto rows) { return rows.load(db, state, cache); });
}

int EntityStore::lookupIdentity(EntityKind kind, EntityState& state, void* tran) {
    return readIdentity(kind, state, static_cast<DBtran*>(tran));
}

int EntityStore::readProperty(EntityKind kind, EntityState& state, const std::string& name, ApplProperties& into,
                              void* tran) {
    DBtran* db = static_cast<DBtran*>(tran);
    int status = ensureIdentity(kind, state, db);
    if (status != kEntityOk) return status;
    return withPropertyRows(kind, [&](auto rows) { return rows.load(db, state, into, &name); });
}

int EntityStore::update(EntityKind kind, ApplProperties& cache, EntityState& state, void* tran) {
    PropertiesList staged;
    for (const std::string& name : state.staged)
        if (const ApplProperty* property = cache.findInPropCache(name)) staged.add(*property);
    EntityState written = state;
    int status = inTransaction(written, tran, [&](DBtran* db) {
        int result = ensureIdentity(kind, written, db);
        if (result == kEntityOk && (written.statusSet | written.statusCleared || written.nameStaged))
            result = stampChange(kind, written, db, static_cast<long long>(time(nullptr)));
        if (result == kEntityOk) result = writeStatusBits(kind, written, db);
        if (result == kEntityOk) result = writeStagedName(kind, written, db);
        return result == kEntityOk ? writeProperties(kind, written, staged, db) : result;
    });
    if (status != kEntityOk) {
        state.lastError = written.lastError;
        return status;
    }
    state = written;
    state.staged.clear();
    return kEntityOk;
}

int EntityStore::writeProperties(EntityKind kind, EntityState& state, const PropertiesList& list, void* tran,
                                 ChangeTime changeTime) {
    // In the thread's open transaction the reads before the writes tell what each write needs.
    std::vector<CurrentRow> known;
    if (!tran) {
        bool held = false;
        if (int status = allHeld(kind, state, list, held, threadInTransaction() ? &known : nullptr);
            status != kEntityOk || held)
            return status;
    }
    auto write = [&](DBtran* db) {
        int status = ensureIdentity(kind, state, db);
        long long now = static_cast<long long>(time(nullptr));
        bool changed = false;
        auto found = known.begin();
        for (auto it = list.begin(); status == kEntityOk && it != list.end(); ++it, found += !known.empty())
            status = withPropertyRows(kind, [&](auto rows) {
                return rows.write(db, state, **it, now, &changed, known.empty() ? nullptr : &*found);
            });
        const bool stamp = changed && changeTime == ChangeTime::Moves;
        return status == kEntityOk && stamp ? stampChange(kind, state, db, now) : status;
    };
    // One insert alone is whole without a savepoint.
    const bool oneInsert = known.size() == 1 && known[0] == CurrentRow::Absent && kind != EntityKind::BackupSet;
    return oneInsert ? write(nullptr) : inTransaction(state, tran, write);
}

int EntityStore::removeProperties(EntityKind kind, EntityState& state, const std::list<std::string>& names,
                                  void* tran) {
    if (!tran) {
        bool found = false;
        if (int status = anyCurrent(kind, state, names, found); status != kEntityOk || !found) return status;
    }
    auto remove = [&](DBtran* db) {
        int status = ensureIdentity(kind, state, db);
        long long now = static_cast<long long>(time(nullptr));
        bool changed = false;
        for (auto it = names.begin(); status == kEntityOk && it != names.end(); ++it)
            status = withPropertyRows(kind, [&](auto rows) { return rows.close(db, state, *it, now, &changed); });
        return status == kEntityOk && changed ? stampChange(kind, state, db, now) : status;
    };
    // In the thread's open transaction one update alone is whole without a savepoint.
    const bool oneUpdate = !tran && names.size() == 1 && kind != EntityKind::BackupSet && threadInTransaction();
    return oneUpdate ? remove(nullptr) : inTransaction(state, tran, remove);
}

namespace {
enum ContentKind { kFiles = 0, kFilters = 1, kLinks = 2 };
}

int EntityStore::readContent(EntityKind kind, EntityState& state, ApplBackupContent& content, void* tran) {
    DBtran* db = static_cast<DBtran*>(tran);
    int status = ensureIdentity(kind, state, db);
    if (status != kEntityOk) return status;
    APP_EntityContent rows(db);
    rows.setWhere("ownerKind = %d AND ownerId = %lu", static_cast<int>(kind), state.id);
    content.clearContentCache();
    ApplBackupContent::StoredLists lists;
    int count = 0;
    while ((status = getNextRow(&rows, &count, -1, 0)) == 0) {
        auto* row = rows.getDataPtr();
        lists[{row->contentKind, static_cast<unsigned int>(row->contentType)}].addToContent(textOf(row->path));
    }
    if (status != kNoRow) return databaseError(state, rows, status);
    content.loadStoredContent(std::move(lists));
    return kEntityOk;
}

int EntityStore::writeContent(EntityKind kind, EntityState& state, const ApplBackupContent& content, void* tran) {
    return inTransaction(state, tran, [&](DBtran* db) {
        int status = ensureIdentity(kind, state, db);
        if (status != kEntityOk) return status;
        APP_EntityContent old(db);
        old.setWhere("ownerKind = %d AND ownerId = %lu", static_cast<int>(kind), state.id);
        status = old.rowDelete();
        if (status != 0 && status != kNoRow) return databaseError(state, old, status);
        long long now = static_cast<long long>(time(nullptr));
        auto insert = [&](int contentKind, unsigned int type, const BackupContent& paths) {
            for (const std::string* path : paths) {
                APP_EntityContent row(db);
                auto* record = row.getDataPtr();
                record->ownerKind = static_cast<int>(kind);
                record->ownerId = static_cast<int>(state.id);
                record->contentKind = contentKind;
                record->contentType = static_cast<int>(type);
                assignText(record->path, *path);
                record->modified = now;
                if (int inserted = row.rowInsert(true)) return databaseError(state, row, inserted);
            }
            return static_cast<int>(kEntityOk);
        };
        for (const auto& [type, paths] : content.contentFiles())
            if ((status = insert(kFiles, type, paths)) != kEntityOk) return status;
        for (const auto& [type, paths] : content.contentFilters())
            if ((status = insert(kFilters, type, paths)) != kEntityOk) return status;
        return insert(kLinks, 0, content.contentLinks());
    });
}

int EntityStore::lookupClient(unsigned long clientId, _AppClientInfo& info, long long& halvornId, std::string& error,
                              void* tran) {
    APP_Client client(static_cast<DBtran*>(tran));
    client.setWhere("id = %lu", clientId);
    int status = clientId == 0 ? kNoRow : getOneRow(&client, false, -1, 0);
    if (status == kNoRow) {
        error = "the client " + std::to_string(clientId) + " does not exist";
        return kEntityNotFound;
    }
    if (status != 0) {
        error = client.getErrorStr(status);
        return status;
    }
    const APP_Client_t* row = client.getDataPtr();
    info.id = row->id;
    info.simOperatingSystemId = row->simOperatingSystemId;
    info.refTime = row->refTime;
    info.modified = row->modified;
    info.offlineEntity = row->offlineEntity;
    info.offlineTimeStamp = row->offlineTimeStamp;
    info.clientSkewTime = row->clientSkewTime;
    info.kzdPort = row->kzdPort;
    info.evmgrcPort = row->evmgrcPort;
    info.status = row->status;
    info.name = row->name;
    info.netHostname = row->net_hostname;
    info.clientPassword = row->client_password;
    info.oqHostName = row->oqHostName;
    info.clientDescription = textOf(row->clientDescription);
    info.jobResultDir = row->jobResultDir;
    info.releaseId = row->releaseId;
    info.spaceCheckFlags = row->spaceCheckFlags;
    info.guid = row->GUID;
    info.specialClientFlags = row->specialClientFlags;
    info.origHalvornId = row->origHJId;
    info.displayName = row->displayName;
    halvornId = row->origHJId;
    error.clear();
    return kEntityOk;
}

unsigned long EntityStore::clientIdByName(const std::string& name, bool byHostName, int* status, std::string* error) {
    std::vector<DbRow> rows;
    std::string readError;
    const long rc = name.empty() ? 0 : ClientRows::firstNamed(name, byHostName, rows, nullptr, &readError);
    if (status) *status = static_cast<int>(rc);
    if (error) *error = readError;
    if (rc != 0 || rows.empty()) return 0;
    return static_cast<unsigned long>(rows[0][0].asInt64());
}

int EntityStore::updateClientNames(const _AppClientInfo& info, std::string& error, void* tran) {
    const long status = ClientRows::updateNames({info.id, info.name, info.netHostname, info.oqHostName,
                                                 info.clientDescription, info.displayName, info.jobResultDir},
                                                static_cast<DBtran*>(tran), &error);
    return static_cast<int>(status);
}

int EntityStore::readBackupSetContent(unsigned long backupSetId, int contentType,
                                      std::list<SubclientContentInfo>& content, std::string& error, void* tran) {
    DBtran* db = static_cast<DBtran*>(tran);
    APP_Application subclients(db);
    subclients.setWhere("backupSet = %lu", backupSetId);
    std::map<long long, bool> deleted;
    int count = 0, status;
    while ((status = getNextRow(&subclients, &count, -1, 0)) == 0)
        deleted[subclients.getDataPtr()->id] = (subclients.getDataPtr()->subclientStatus & kDeletedSubclient) != 0;
    if (status != kNoRow) {
        error = subclients.getErrorStr(status);
        return status;
    }
    APP_EntityContent rows(db);
    rows.setWhere(
        "ownerKind = %d AND contentKind = %d AND contentType = %d AND ownerId IN "
        "(SELECT id FROM APP_Application WHERE backupSet = %lu)",
        static_cast<int>(EntityKind::Subclient), static_cast<int>(kFiles), contentType, backupSetId);
    rows.setOrderBy("ownerId, id");
    count = 0;
    while ((status = getNextRow(&rows, &count, -1, 0)) == 0) {
        auto* row = rows.getDataPtr();
        content.push_back({row->ownerId, deleted[row->ownerId] ? 1 : 0, textOf(row->path)});
    }
    if (status != kNoRow) {
        error = rows.getErrorStr(status);
        return status;
    }
    return kEntityOk;
}
