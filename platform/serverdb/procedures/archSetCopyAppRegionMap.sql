-- ?1 copy, ?2 one App_RegionMap document: stored whole as the copy's map,
-- replacing the one before. A copy that does not exist stores nothing.
INSERT INTO archCopyAppRegionMap (copyId, regionMap)
SELECT ?1, ?2 WHERE EXISTS (SELECT 1 FROM archGroupCopy WHERE id = ?1)
ON CONFLICT (copyId) DO UPDATE SET regionMap = excluded.regionMap;
SELECT CASE WHEN EXISTS (SELECT 1 FROM archGroupCopy WHERE id = ?1) THEN 0 ELSE 1 END AS o_errorCode,
       CASE WHEN EXISTS (SELECT 1 FROM archGroupCopy WHERE id = ?1) THEN ''
            ELSE 'Storage policy copy [' || ?1 || '] does not exist.' END AS o_errorMessage;
