-- ?1 instance, ?2 backup set, ?3 subclient: the subclient's content entries
-- (the files of APP_EntityContent, owner kind 4), one object name each, in
-- the order they were written; nothing when the subclient is not of that
-- instance and backup set.
SELECT substr(C.path, 1, 255) AS o_name
FROM APP_EntityContent C
JOIN APP_Application A ON A.id = C.ownerId AND A.instance = ?1 AND A.backupSet = ?2
WHERE C.ownerKind = 4 AND C.ownerId = ?3 AND C.contentKind = 0
ORDER BY C.id;
