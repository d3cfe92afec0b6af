-- The archive configuration of a subclient, by its APP_Application id: where
-- data is compressed, a second setting and the network throttle.
CREATE TABLE IF NOT EXISTS APP_ArchConfig (
    appId INTEGER PRIMARY KEY,
    compressionLocation INTEGER NOT NULL DEFAULT 0,
    value INTEGER NOT NULL DEFAULT 0,
    networkThrottle INTEGER NOT NULL DEFAULT -1
);
