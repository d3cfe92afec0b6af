-- ?1 a subclient, ?2 the user who set its reference-copy association, ?3
-- flags (passed as 0): the subclient's reference-copy row, replacing the one
-- before. errorCode 0 when recorded, 1 for a subclient that does not exist.
INSERT INTO JMReferenceCopy (appId, userId, flags, created)
SELECT ?1, ?2, ?3, CAST(strftime('%s', 'now') AS INTEGER) WHERE EXISTS (SELECT 1 FROM APP_Application WHERE id = ?1)
ON CONFLICT (appId) DO UPDATE SET userId = excluded.userId, flags = excluded.flags, created = excluded.created;
SELECT CASE WHEN EXISTS (SELECT 1 FROM APP_Application WHERE id = ?1) THEN 0 ELSE 1 END AS errorCode;
