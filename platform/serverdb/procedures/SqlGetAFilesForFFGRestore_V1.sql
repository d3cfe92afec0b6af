-- ?1 instance, ?2 database, ?3 restore type, ?4 browse time (0: now), ?5
-- request time, ?6 copy precedence, ?7 include aged data, ?8 logical file:
-- the database backup records of that instance and database, finished by the
-- browse time, that hold a file record (not of type 100) of that logical name.
SELECT DISTINCT b.id AS o_backupsetId
FROM sqldbbackupinfo b
JOIN sqlNames dn ON dn.id = b.sqlNameId
JOIN sqlNames2 d2 ON d2.id = dn.sqlid
JOIN sqlfileBackupinfo f ON f.sqlDBbackupinfoId = b.id AND f.type <> 100
JOIN sqlNames ln ON ln.id = f.sqlNameLogId AND ln.type = 4
JOIN sqlNames2 l2 ON l2.id = ln.sqlid
WHERE b.instanceId = ?1 AND d2.name = ?2 AND l2.name = ?8 AND (?4 = 0 OR b.backupFinishTime <= ?4)
ORDER BY b.id;
