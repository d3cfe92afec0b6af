-- The subclients whose logs a monitoring policy watches; such a subclient
-- may not be deleted.

CREATE TABLE IF NOT EXISTS LMPolicySubclient (
    policyId INTEGER NOT NULL,
    subclientId INTEGER NOT NULL,
    PRIMARY KEY (policyId, subclientId)
);

CREATE INDEX IF NOT EXISTS LMPolicySubclient_by_subclientId ON LMPolicySubclient (subclientId);
