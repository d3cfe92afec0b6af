-- The global filers that UNC content of file-system subclients may be read
-- through, by id.
CREATE TABLE IF NOT EXISTS APP_GlobalFiler (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL DEFAULT '' COLLATE NOCASE
);
