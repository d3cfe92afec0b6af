-- ?1 client: whether a migrated client is configured as a whole (1) or agent
-- by agent (0: it has recorded application types); no row for a client that
-- does not exist.
SELECT CASE WHEN EXISTS (SELECT 1 FROM HJMMigratedClientAppTypes WHERE clientId = ?1) THEN 0 ELSE 1 END
       AS isClientLevelConfig
FROM APP_Client WHERE id = ?1;
