-- The certificate store: the authorities that sign this server's client
-- certificates (client 0) and the certificates issued to clients or given
-- to this server by another Halvorn. Times in Unix seconds; status 0 valid,
-- 1 revoked, 3 temporary, 10 no longer valid. A private key is kept only in
-- its sealed form (KZPassword), and only where this server signs or
-- authenticates with it. An authority's owner is the GUID of the central
-- server that made it.

CREATE TABLE IF NOT EXISTS APP_Certificate (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    caId INTEGER NOT NULL DEFAULT 0,
    clientId INTEGER NOT NULL DEFAULT 0,
    validFrom INTEGER NOT NULL DEFAULT 0,
    validTo INTEGER NOT NULL DEFAULT 0,
    status INTEGER NOT NULL DEFAULT 0,
    kind INTEGER NOT NULL DEFAULT 2,
    name TEXT NOT NULL DEFAULT '',
    certificate TEXT NOT NULL DEFAULT '',
    sealedKey TEXT NOT NULL DEFAULT '',
    owner TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS APP_Certificate_by_clientId ON APP_Certificate (clientId);
