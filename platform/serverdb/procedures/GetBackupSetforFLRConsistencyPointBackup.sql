-- ?1 a replication set: the backup sets whose current "FS FileReplication
-- RepSet" property names it (compared as text), one row per subclient.
SELECT B.componentNameId AS backupSetId, S.name AS backupSetName, A.id AS subclientId, A.dataArchGrpID AS SP
FROM APP_Application A
JOIN APP_BackupSetProp B ON B.componentNameId = A.backupSet
JOIN APP_BackupSetName S ON S.id = B.componentNameId
WHERE B.attrName = 'FS FileReplication RepSet' AND B.attrType = 7 AND B.modified = 0
  AND B.attrVal = CAST(?1 AS TEXT) COLLATE BINARY;
