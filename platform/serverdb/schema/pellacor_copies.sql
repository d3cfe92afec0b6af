-- The subclients whose data a Pellacor-enabled storage copy keeps in a
-- deduplication store, and whether that store is the copy's default one.
-- An instance with such a subclient on a store that is not the default may
-- not take access nodes older than service pack 14.

CREATE TABLE IF NOT EXISTS APP_PellacorCopySubclient (
    subclientId INTEGER NOT NULL,
    copyId INTEGER NOT NULL DEFAULT 0,
    SIDBStoreId INTEGER NOT NULL DEFAULT 0,
    isDefaultStore INTEGER NOT NULL DEFAULT 1,
    PRIMARY KEY (subclientId, copyId)
);
