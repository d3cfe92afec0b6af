-- What the multi-Halvorn configuration keeps: the metadata of Halvorns by
-- GUID (this Halvorn's and the routers' it registered with), the default
-- Halvorn configuration, and the redirect rules a router gave for its
-- service Halvorns, by the router's GUID.

CREATE TABLE IF NOT EXISTS APP_HalvornMetadata (
    halvornGUID TEXT PRIMARY KEY,
    kind INTEGER NOT NULL DEFAULT 1,
    metadata TEXT NOT NULL DEFAULT '',
    modified INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS APP_DefaultHalvornConfiguration (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    configuration TEXT NOT NULL DEFAULT '',
    modified INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS MHJ_RouterRedirects (
    routerGUID TEXT PRIMARY KEY,
    redirectRules TEXT NOT NULL DEFAULT '',
    globalIdentityProvider INTEGER NOT NULL DEFAULT 0,
    userId INTEGER NOT NULL DEFAULT 0,
    userName TEXT NOT NULL DEFAULT '',
    configuration TEXT NOT NULL DEFAULT '',
    modified INTEGER NOT NULL DEFAULT 0
);
