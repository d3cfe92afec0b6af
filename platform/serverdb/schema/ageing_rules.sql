-- The ageing rules kept per subclient (its application number): the number
-- of full backup cycles its data is kept for.
CREATE TABLE IF NOT EXISTS MMAgingRuleByApp (
    appId INTEGER PRIMARY KEY,
    halvornId INTEGER NOT NULL DEFAULT 0,
    fullCycles INTEGER NOT NULL DEFAULT 0
);
