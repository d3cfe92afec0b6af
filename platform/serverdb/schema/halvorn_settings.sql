-- Halvorn-wide settings by name: the global filter lists (one row per entry,
-- in list order) and single values (one row). The current rows of a name
-- have modified 0; a change closes them (modified becomes the time) and adds
-- the new current rows, so the earlier lists stay as history.
CREATE TABLE IF NOT EXISTS APP_HalvornSetting (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    halvornId INTEGER NOT NULL DEFAULT 0,
    name TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    position INTEGER NOT NULL DEFAULT 0,
    value TEXT NOT NULL DEFAULT '',
    created INTEGER NOT NULL DEFAULT 0,
    modified INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS APP_HalvornSetting_name ON APP_HalvornSetting (halvornId, name, modified);
