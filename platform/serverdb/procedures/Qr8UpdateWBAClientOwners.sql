-- ?1 client (64-bit), ?2 owners, ?3 1 for a client's properties, 2 for a Db2
-- instance's, ?4 0, ?5 requesting user: the client's 'Owners' property, kept
-- with its history. One row: 0 and '' on success, 1 and the reason otherwise.
UPDATE APP_ClientProp SET modified = CAST(strftime('%s', 'now') AS INTEGER)
WHERE componentNameId = ?1 AND attrName = 'Owners' AND modified = 0 AND attrVal IS NOT ?2;
INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, created, modified)
SELECT ?1, 'Owners', 1, ?2, CAST(strftime('%s', 'now') AS INTEGER), 0
WHERE EXISTS (SELECT 1 FROM APP_Client WHERE id = ?1 AND id > 0)
  AND NOT EXISTS (SELECT 1 FROM APP_ClientProp WHERE componentNameId = ?1 AND attrName = 'Owners' AND modified = 0);
SELECT CASE WHEN EXISTS (SELECT 1 FROM APP_Client WHERE id = ?1 AND id > 0) THEN 0 ELSE 1 END,
       CASE WHEN EXISTS (SELECT 1 FROM APP_Client WHERE id = ?1 AND id > 0) THEN ''
            ELSE 'Client [' || ?1 || '] does not exist' END;
