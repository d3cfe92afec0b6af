-- The console's reports: a report of owner 0 is shared with every user,
-- another one only with the user who owns it.

CREATE TABLE IF NOT EXISTS RptReport (
    reportId INTEGER PRIMARY KEY,
    name TEXT NOT NULL,
    ownerUserId INTEGER NOT NULL DEFAULT 0
);
