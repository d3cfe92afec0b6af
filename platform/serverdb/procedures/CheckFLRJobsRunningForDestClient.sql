-- ?1 client: the backup sets whose current FLR Destination HostId property
-- holds the client's id in plain decimal form, with their subclients (status
-- bits 4 and 2 clear) whose current replication-pair state is live.
SELECT DISTINCT b.componentNameId AS repsetId, p.pairId, p.intVal AS state
FROM APP_BackupSetProp b
JOIN APP_Application a ON a.backupSet = b.componentNameId
JOIN APP_ScReplicationPair p ON p.pairId = a.id AND p.propType = 1 AND p.modified = 0
WHERE b.attrType = 7 AND b.attrName = 'FLR Destination HostId' AND b.attrVal = CAST(?1 AS TEXT) AND b.modified = 0
  AND (a.subclientStatus & 4) <> 4 AND (a.subclientStatus & 2) <> 2
  AND p.intVal NOT IN (0, 6, 9);
