-- The policy associations of cloud-application subclients: per subclient the
-- association record its last set or update stored, and the user details of
-- a first-version association, each the record's XML as the console sent it
-- (passwords in stored form only).
CREATE TABLE IF NOT EXISTS APP_CloudAppPolicyAssoc (
    "subclientId" INTEGER PRIMARY KEY,
    "association" TEXT NOT NULL DEFAULT '',
    "userDetails" TEXT NOT NULL DEFAULT '',
    "modified" INTEGER NOT NULL DEFAULT 0
);
