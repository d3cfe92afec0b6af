-- ?1 client: the subclients of its on-demand backup sets (status bit 64) in
-- the first five columns; when it has none, its default subclients
-- (status exactly 8) of default backup sets (status exactly 8), never of
-- application type 1000, in the last five. The other half is NULL.
WITH onDemand AS (
    SELECT DISTINCT a.appTypeId, a.backupSet, a.id, a.dataArchGrpID, a.subclientStatus
    FROM APP_Application a JOIN APP_BackupSetName b ON b.id = a.backupSet
    WHERE a.clientId = ?1 AND (b.status & 64) = 64
)
SELECT appTypeId AS onDemandAppTypeId, backupSet AS onDemandBackupsetId, id AS onDemandSubclientId,
       dataArchGrpID AS onDemandSP, subclientStatus AS onDemandScStat, NULL AS defaultAppTypeId,
       NULL AS defaultBackupSetId, NULL AS defaultSubclientId, NULL AS defaultSP, NULL AS defaultScStat
FROM onDemand
UNION ALL
SELECT * FROM (
    SELECT DISTINCT NULL, NULL, NULL, NULL, NULL, a.appTypeId, a.backupSet, a.id, a.dataArchGrpID, a.subclientStatus
    FROM APP_Application a JOIN APP_BackupSetName b ON b.id = a.backupSet
    WHERE a.clientId = ?1 AND b.status = 8 AND a.subclientStatus = 8 AND a.appTypeId <> 1000
      AND NOT EXISTS (SELECT 1 FROM onDemand)
);
