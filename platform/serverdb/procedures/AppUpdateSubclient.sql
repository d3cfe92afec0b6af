-- ?1 subclient, ?5 data-backup and ?6 log-backup storage policy; ?2, ?3, ?4
-- and ?7 select nothing here.
UPDATE APP_Application SET dataArchGrpID = ?5, logArchGrpID = ?6 WHERE id = ?1;
SELECT CASE WHEN changes() > 0 THEN 0 ELSE 1 END AS errCode,
       CASE WHEN changes() > 0 THEN '' ELSE 'Subclient ' || ?1 || ' does not exist.' END AS errString;
