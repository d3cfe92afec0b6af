-- ?1 a source client, ?2 a replication set: the subclients of the client's
-- backup set that holds the set's consistency points (its current "FS
-- FileReplication RepSet" property, compared as text), else the client's
-- default subclients (status exactly 8) of default backup sets (bit 8),
-- application type 1000 left out. The other half of the columns is NULL.
WITH cp AS (
    SELECT DISTINCT A.appTypeId, A.backupSet, A.id, A.dataArchGrpID, A.subclientStatus
    FROM APP_Application A
    JOIN APP_BackupSetProp B ON B.componentNameId = A.backupSet
    WHERE A.clientId = ?1 AND B.attrName = 'FS FileReplication RepSet' AND B.attrType = 7 AND B.modified = 0
      AND B.attrVal = CAST(?2 AS TEXT) COLLATE BINARY)
SELECT appTypeId AS consistencyPointsAppTypeId, backupSet AS consistencyPointsBackupsetId, id AS consistencyPointsSubclientId,
       dataArchGrpID AS consistencyPointsSP, subclientStatus AS consistencyPointsScStat,
       NULL AS defaultAppTypeId, NULL AS defaultBackupSetId, NULL AS defaultSubclientId, NULL AS defaultSP, NULL AS defaultScStat
FROM cp
UNION ALL
SELECT * FROM (
    SELECT DISTINCT NULL, NULL, NULL, NULL, NULL, A.appTypeId, A.backupSet, A.id, A.dataArchGrpID, A.subclientStatus
    FROM APP_Application A
    JOIN APP_BackupSetName S ON S.id = A.backupSet
    WHERE A.clientId = ?1 AND S.status & 8 <> 0 AND A.subclientStatus = 8 AND A.appTypeId <> 1000)
WHERE NOT EXISTS (SELECT 1 FROM cp);
