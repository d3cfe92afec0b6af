-- The media-type mapping of a migration merge: the media type here that
-- takes each media type of the merged Halvorn.

CREATE TABLE IF NOT EXISTS HJMMergeMediaType (
    sourceMediaType TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
    mediaType TEXT NOT NULL DEFAULT '' COLLATE NOCASE
);
