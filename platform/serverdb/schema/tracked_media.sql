-- Media tracked outside their libraries (sent off site, in transit): where
-- each one is and since when (Unix seconds), and the spare group it left.

CREATE TABLE IF NOT EXISTS MMTrackedMedia (
    MediaId INTEGER PRIMARY KEY,
    BarCode TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    LibraryId INTEGER NOT NULL DEFAULT 0,
    SpareGroupId INTEGER NOT NULL DEFAULT 0,
    Location TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    Since INTEGER NOT NULL DEFAULT 0
);

CREATE INDEX IF NOT EXISTS MMTrackedMedia_by_SpareGroupId ON MMTrackedMedia (SpareGroupId);
