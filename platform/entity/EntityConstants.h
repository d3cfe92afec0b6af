#pragma once
// Constants of the entity library: the names of the special subclients, the
// instance of a subclient policy and the kinds of pre/post commands.

// Subclients that hold what an agent must leave alone; their names are fixed.
constexpr const char* KZ_DO_NOT_BACKUP = "Do Not Backup";
constexpr const char* KZ_DO_NOT_MIGRATE = "Do Not Migrate";
constexpr const char* KZ_DO_NOT_ARCHIVE = "Do Not Archive";
constexpr const char* KZ_DO_NOT_CONTENT_INDEX = "Do Not Content Index";

// KZ_DEFAULT_INSTANCE_ID, the instance of an agent without instances of its own
// and of a subclient policy.
#include "platform/entity/AppIdInfo.h"

// The kinds of pre and post commands of a subclient; a pre and a post command
// of the same kind are stored apart.
enum KZ_PREPOST_COMMAND : int {
    KZ_PRECOMMAND_IFIND = 1,
    KZ_POSTCOMMAND_IFIND = 1,
    KZ_PRECOMMAND_BACKUP = 2,
    KZ_POSTCOMMAND_BACKUP = 2,
    KZ_PRECOMMAND_SNAP = 4,
    KZ_POSTCOMMAND_SNAP = 4,
    KZ_PRECOMMAND_LOG = 8,
    KZ_POSTCOMMAND_LOG = 8,
};

// The Exchange profile a mailbox page shows when the agent's cannot be read.
constexpr const char* KZ_EXCHANGE_PROFILENAME_DEFAULT = "Outlook";
// A flag property of an agent that was never set.
constexpr bool KZ_DEFAULT_BOOL_PROP_VALUE = false;
// A number property of an entity that was never set.
constexpr int KZ_DEFAULT_INT_PROP_VALUE = -1;
// The number of Oracle archive log destinations an instance page sends.
constexpr int KZ_ORACLE_ARCH_DEST_MAX = 10;

// The backup set and subclient that index a data-migrator instance.
constexpr const char* IndexingBackupSetName = "Indexing Backup Set";
constexpr const char* IndexingSubclientName = "Indexing Subclient";

// The backup set of the dummy instance that a Db2 multi-partition pseudo client gets.
constexpr const char* DefaultDummyBackupSetName = "defaultDummyBackupSet";
// The dump and the file-system backup sets of a new PostgreSQL instance.
constexpr const char* DefaultDumpBackupSetName = "DumpBasedBackupSet";
constexpr const char* DefaultFSBackupSetName = "FSBasedBackupSet";

// The user mode of a Documentum pre/post process that runs as a named user.
constexpr int KZ_USE_IMPERSONATION = 1;

// A client's backup set for ad hoc backups and restores, and its subclient.
constexpr const char* EZBackupSetName = "EZBackupSet";
// The backup set of a client's snapshot volume units.
constexpr const char* SnapshotVolBackupSetName = "SnapshotVolBackupSet";
constexpr const char* EZBackupSubclientName = "default";
// The index cycle a new ad hoc subclient starts with.
constexpr int KZ_DEF_NEW_IDX_CYCLE = 1;
// The status of a subclient that no ad hoc backup may use.
constexpr int KZ_SUBCLIENT_STATUS_UNUSABLE = 10;
// The stub retention a subclient has until one is set, in days.
constexpr long KZ_DEF_STUB_RETENTION = 365;
// The subclient property of a content-mining subclient that names its source application.
constexpr const char* KZ_MINABLE_SUBCLIENT_ID = "Minable Subclient Id";

// The properties of a Kubernetes virtualization instance; the secret key is kept in its stored form.
struct K8sInstance {
    static constexpr const char* ENDPOINT_URL = "K8s Endpoint URL";
    static constexpr const char* SECRET_NAME = "K8s Secret Name";
    static constexpr const char* SECRET_KEY = "K8s Secret Key";
    static constexpr const char* SECRET_TYPE = "K8s Secret Type";
};
