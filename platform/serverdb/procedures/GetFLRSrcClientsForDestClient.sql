-- ?1 a destination client: each source client with a replication set
-- towards it, once. The property value is compared as text.
SELECT DISTINCT A.clientId
FROM APP_Application A
JOIN APP_BackupSetProp B ON B.componentNameId = A.backupSet
WHERE B.attrType = 7 AND B.attrName = 'FLR Destination HostId' AND B.modified = 0
  AND B.attrVal = CAST(?1 AS TEXT) COLLATE BINARY;
