#pragma once
// Reads and writes entities in the server database: identity and names,
// property rows and content. Every call takes the caller's transaction or null.

#include "platform/entity/ApplBackupContent.h"
#include "platform/entity/ApplProperties.h"
#include "platform/entity/EntityState.h"

#include <list>
#include <string>

struct _AppClientInfo;
struct SubclientContentInfo;

enum class EntityKind { Client, AgentType, Instance, BackupSet, Subclient };

// The subclient property that holds when the subclient was marked deleted (Unix seconds).
inline constexpr const char* kSubclientDeletedTime = "Deleted Time";

class EntityStore {
public:
    // Fills the identity and the property cache; kEntityNotFound for an id that does not exist.
    static int lookup(EntityKind kind, ApplProperties& cache, EntityState& state, void* tran);
    // Fills the identity alone: the name, client, property owner and status bits.
    static int lookupIdentity(EntityKind kind, EntityState& state, void* tran);
    // The current rows (as of the reference time) of the property `name` alone,
    // read into `into` as lookup() would read them.
    static int readProperty(EntityKind kind, EntityState& state, const std::string& name, ApplProperties& into,
                            void* tran);
    // Writes the staged properties and clears the staged set.
    static int update(EntityKind kind, ApplProperties& cache, EntityState& state, void* tran);
    // Whether a write that changes a backup set's properties moves the time
    // of its last change (a mark of the editing in progress does not).
    enum class ChangeTime { Moves, Stays };
    static int writeProperties(EntityKind kind, EntityState& state, const PropertiesList& list, void* tran,
                               ChangeTime changeTime = ChangeTime::Moves);
    static int removeProperties(EntityKind kind, EntityState& state, const std::list<std::string>& names, void* tran);
    // The client's row and its Halvorn; kEntityNotFound when there is no such client.
    static int lookupClient(unsigned long clientId, _AppClientInfo& info, long long& halvornId, std::string& error,
                            void* tran);
    // The id of the client named `name` (by its network host name when
    // `byHostName`), 0 when none or when the read fails; the read's status
    // and error in `status` and `error` when given.
    static unsigned long clientIdByName(const std::string& name, bool byHostName, int* status = nullptr,
                                        std::string* error = nullptr);
    // Writes the client's name, network host name, Rarazize host name and description.
    static int updateClientNames(const _AppClientInfo& info, std::string& error, void* tran);
    static int readContent(EntityKind kind, EntityState& state, ApplBackupContent& content, void* tran);
    static int writeContent(EntityKind kind, EntityState& state, const ApplBackupContent& content, void* tran);
    // The file content of `contentType` of every subclient of a backup set,
    // appended to `content`; a deleted subclient's entries carry a marker.
    static int readBackupSetContent(unsigned long backupSetId, int contentType,
                                    std::list<SubclientContentInfo>& content, std::string& error, void* tran);
};
