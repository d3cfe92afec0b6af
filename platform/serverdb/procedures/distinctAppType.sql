-- ?1 include deleted: the application types below 1000 in use, each once,
-- with its name and group; with 0 only those of rows without status bit 2.
SELECT DISTINCT a.appTypeId,
       (SELECT name FROM APP_jOVType WHERE type = a.appTypeId),
       (SELECT AppGroup1 FROM APP_jOVType WHERE type = a.appTypeId)
FROM APP_Application a
WHERE a.appTypeId < 1000 AND (?1 <> 0 OR (a.subclientStatus & 2) <> 2)
ORDER BY a.appTypeId;
