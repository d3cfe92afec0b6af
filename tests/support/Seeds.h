/*
 * Builds one table row per chained expression and inserts it when the temporary seed dies. The
 * helper functions return a seed by value, its constructor records the required columns, and each
 * setter records one more and returns the same seed so the chain can go on. All of them end in
 * RowSeed::set, which gathers names and values, and the destructor sends them. Rows are therefore
 * inserted in statement order, and a query in a later statement sees them.
 */
#pragma once
// Seeding by name for the rows most tests share. A call names the row's
// required columns, the named setters add the columns a test varies, and the
// row is written, in the table and form the system writes it, when the
// statement ends:
//   seedClient(5, "alpha").host("alpha.lan").release(16);
// A column no setter names keeps its table default.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

// A pending row: nothing reaches the database while it is being filled. A seed kept in a named
// variable is written only when that variable goes out of scope, so queries before then miss it.
class RowSeed {
public:
    // Each destroyed seed inserts a row, so a copy would insert the same one twice. Declaring
    // these also leaves the class without move operations. The helpers can still return by value
    // because their braced return builds the seed directly in the caller.
    RowSeed(const RowSeed&) = delete;
    RowSeed& operator=(const RowSeed&) = delete;
    ~RowSeed();

protected:
    // The table name, like the column names, is joined into the SQL text as it stands, so it must
    // be a fixed identifier. Only the values are bound as parameters.
    explicit RowSeed(const char* table) : m_table(table) {}
    // A column set again keeps its last value.
    void set(const char* column, DbValue value);

private:
    std::string m_table;
    // Runs parallel to m_values: entry i here names the column of value i there, so both must grow
    // together.
    std::vector<std::string> m_columns;
    std::vector<DbValue> m_values;
};

// Self is the class that derives from this one. Passing it in lets the shared setter return the
// concrete type, so that after host() a ClientSeed chain can still call release(), which RowSeed
// doesn't have.
template <class Self>
class SeedOf : public RowSeed {
protected:
    using RowSeed::RowSeed;
    Self& with(const char* column, DbValue value) {
        set(column, std::move(value));
        // The cast is valid only while Self is the class deriving from SeedOf<Self>; naming
        // another class there would compile wrongly typed chains.
        return static_cast<Self&>(*this);
    }
};

// UMUsers, enabled unless `disabled`.
class UserSeed : public SeedOf<UserSeed> {
public:
    // The enabled value set here is a starting value that a later setter may replace, since a
    // column is held once.
    UserSeed(long long id, const std::string& name, const std::string& login) : SeedOf("UMUsers") {
        with("id", id).with("name", name).with("login", login).with("enabled", 1);
    }
    // Overwrites the 1 from the constructor in place, so the INSERT still lists enabled once, with
    // 0.
    UserSeed& disabled() { return with("enabled", 0); }
    UserSeed& email(const std::string& address) { return with("email", address); }
    // Takes the value in its stored form: it goes into the column as given, with no hashing or
    // sealing on the way.
    UserSeed& password(const std::string& stored) { return with("password", stored); }
    UserSeed& company(long long companyId) { return with("companyId", companyId); }
    UserSeed& provider(long long providerId) { return with("umDSproviderId", providerId); }
    UserSeed& flags(long long flags) { return with("flags", flags); }
};
// The row is written at the end of the caller's full statement, not when this function returns,
// which is what lets the caller chain setters.
inline UserSeed seedUser(long long id, const std::string& name, const std::string& login) { return {id, name, login}; }

// UMBrowserSessions, open unless `closed`.
class SessionSeed : public SeedOf<SessionSeed> {
public:
    SessionSeed(long long id, long long userId) : SeedOf("UMBrowserSessions") {
        with("id", id).with("userId", userId).with("closed", 0);
    }
    // Replaces the constructor's 0, as UserSeed::disabled does for its own flag.
    SessionSeed& closed() { return with("closed", 1); }
};
inline SessionSeed seedSession(long long id, long long userId) { return {id, userId}; }

// APP_Halvorn.
class HalvornSeed : public SeedOf<HalvornSeed> {
public:
    HalvornSeed(long long id, const std::string& aliasName) : SeedOf("APP_Halvorn") {
        with("id", id).with("aliasName", aliasName);
    }
    HalvornSeed& guid(const std::string& oqGUID) { return with("oqGUID", oqGUID); }
    HalvornSeed& number(long long number) { return with("number", number); }
    // Only the id is recorded; the client's own row needs its own seedClient call.
    HalvornSeed& client(long long clientId) { return with("clientId", clientId); }
    HalvornSeed& type(long long type) { return with("type", type); }
};
inline HalvornSeed seedHalvorn(long long id, const std::string& aliasName) { return {id, aliasName}; }

// APP_Client.
class ClientSeed : public SeedOf<ClientSeed> {
public:
    ClientSeed(long long id, const std::string& name) : SeedOf("APP_Client") { with("id", id).with("name", name); }
    ClientSeed& host(const std::string& netHostname) { return with("net_hostname", netHostname); }
    // Setter names are shorter than the columns they fill, so look up the string here when
    // matching a test to a query.
    ClientSeed& os(long long operatingSystemId) { return with("simOperatingSystemId", operatingSystemId); }
    ClientSeed& release(long long releaseId) { return with("releaseId", releaseId); }
    ClientSeed& status(long long status) { return with("status", status); }
    ClientSeed& guid(const std::string& guid) { return with("GUID", guid); }
    ClientSeed& description(const std::string& text) { return with("clientDescription", text); }
};
inline ClientSeed seedClient(long long id, const std::string& name) { return {id, name}; }

// APP_JOVName: an agent of a client; its id is the table's next unless `id`.
class AgentSeed : public SeedOf<AgentSeed> {
public:
    AgentSeed(long long clientId, long long appTypeId) : SeedOf("APP_JOVName") {
        with("clientId", clientId).with("appTypeId", appTypeId);
    }
    // Needed when another row or an assertion has to refer to this agent by a known id.
    AgentSeed& id(long long id) { return with("id", id); }
};
inline AgentSeed seedAgent(long long clientId, long long appTypeId) { return {clientId, appTypeId}; }

// APP_InstanceName.
class InstanceSeed : public SeedOf<InstanceSeed> {
public:
    // No client is given here; a subclient row is what puts an instance id beside a client id.
    InstanceSeed(long long id, const std::string& name) : SeedOf("APP_InstanceName") {
        with("id", id).with("name", name);
    }
    InstanceSeed& status(long long status) { return with("status", status); }
};
inline InstanceSeed seedInstance(long long id, const std::string& name) { return {id, name}; }

// APP_BackupSetName.
class BackupSetSeed : public SeedOf<BackupSetSeed> {
public:
    BackupSetSeed(long long id, const std::string& name) : SeedOf("APP_BackupSetName") {
        with("id", id).with("name", name);
    }
    BackupSetSeed& status(long long status) { return with("status", status); }
    BackupSetSeed& modified(long long modified) { return with("modified", modified); }
};
inline BackupSetSeed seedBackupSet(long long id, const std::string& name) { return {id, name}; }

// APP_Application: a subclient of a client's agent, instance and backup set;
// its id is the table's next unless `id`.
class SubclientSeed : public SeedOf<SubclientSeed> {
public:
    // The four ids share one type, so the compiler won't notice a swap. For example, (5, 33, 7, 9,
    // "docs") writes clientId 5, appTypeId 33, instance 7 and backupSet 9.
    SubclientSeed(long long clientId, long long appTypeId, long long instanceId, long long backupSetId,
                  const std::string& name)
        : SeedOf("APP_Application") {
        with("clientId", clientId).with("appTypeId", appTypeId).with("instance", instanceId);
        with("backupSet", backupSetId).with("subclientName", name);
    }
    SubclientSeed& id(long long id) { return with("id", id); }
    SubclientSeed& status(long long subclientStatus) { return with("subclientStatus", subclientStatus); }
    // Takes the id of an archGroup row, as seedStoragePolicy writes it. Data and log policies are
    // separate columns, so setting one leaves the other at its table default.
    SubclientSeed& dataPolicy(long long storagePolicyId) { return with("dataArchGrpID", storagePolicyId); }
    SubclientSeed& logPolicy(long long storagePolicyId) { return with("logArchGrpID", storagePolicyId); }
};
inline SubclientSeed seedSubclient(long long clientId, long long appTypeId, long long instanceId, long long backupSetId,
                                   const std::string& name) {
    return {clientId, appTypeId, instanceId, backupSetId, name};
}

// APP_ClientGroup.
class ClientGroupSeed : public SeedOf<ClientGroupSeed> {
public:
    ClientGroupSeed(long long id, const std::string& name) : SeedOf("APP_ClientGroup") {
        with("id", id).with("name", name);
    }
    ClientGroupSeed& flag(long long flag) { return with("flag", flag); }
    ClientGroupSeed& status(long long status) { return with("status", status); }
};
inline ClientGroupSeed seedClientGroup(long long id, const std::string& name) { return {id, name}; }

// archGroup: a storage policy.
class StoragePolicySeed : public SeedOf<StoragePolicySeed> {
public:
    StoragePolicySeed(long long id, const std::string& name) : SeedOf("archGroup") {
        with("id", id).with("name", name);
    }
    // Records the copy's id alone and creates no row for the copy itself.
    StoragePolicySeed& defaultCopy(long long copyId) { return with("defaultCopy", copyId); }
    StoragePolicySeed& flags(long long flags) { return with("flags", flags); }
    StoragePolicySeed& description(const std::string& text) { return with("description", text); }
};
inline StoragePolicySeed seedStoragePolicy(long long id, const std::string& name) { return {id, name}; }
