-- Configuration policies (type 1 Exchange, 2 file system) with the policy's
-- document (a Jov_ConfigurationPolicy, its passwords sealed); the policy
-- request of the index-server update reads the content-indexing servers.
CREATE TABLE IF NOT EXISTS APP_ConfigurationPolicy (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    policyType INTEGER NOT NULL DEFAULT 0,
    policyXml TEXT NOT NULL DEFAULT ''
);

-- The index servers (client ids) of a content-indexing policy, one row each.
CREATE TABLE IF NOT EXISTS APP_ContentIndexingPolicyServer (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    policyId INTEGER NOT NULL DEFAULT 0,
    indexServerId INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS APP_ContentIndexingPolicyServer_by_policyId ON APP_ContentIndexingPolicyServer (policyId);
