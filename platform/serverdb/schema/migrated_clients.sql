-- Clients moved here from another Halvorn: the application types each had
-- there, by its client id here, for a configuration agent by agent. A client
-- without rows is configured as a whole.
CREATE TABLE IF NOT EXISTS HJMMigratedClientAppTypes (
    clientId INTEGER NOT NULL DEFAULT 0,
    appTypeId INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (clientId, appTypeId)
);
