-- The role a client plays as a proxy for a filer (a NAS or array host),
-- named by the filer's network host name: "MONITORING" for a proxy that only
-- watches the filer.
CREATE TABLE IF NOT EXISTS APP_ClientProxyRole (
    clientId INTEGER NOT NULL,
    filer TEXT NOT NULL COLLATE NOCASE,
    proxyRole TEXT NOT NULL,
    PRIMARY KEY (clientId, filer)
);
