-- The highest operation-window rule id handed out (one row), so that the id
-- of a deleted rule is never handed out again.
CREATE TABLE IF NOT EXISTS APP_OpWindowRuleLastId (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    lastId INTEGER NOT NULL DEFAULT 0
);
