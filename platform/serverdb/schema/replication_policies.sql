-- The quick-recovery policies of the replica database, one row per policy.
CREATE TABLE IF NOT EXISTS RPReplicationPolicy (
    policyId INTEGER PRIMARY KEY,
    policyName TEXT NOT NULL DEFAULT ''
);
