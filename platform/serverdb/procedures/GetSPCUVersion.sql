-- ?1 release, ?2 the cache's client, ?3 operating system (0: every one): what
-- the cache holds for the release, one row per operating system.
SELECT osId, highestSP, cuNumber, additionalUpdates, packagesInCache
FROM PatchMultiCache
WHERE clientId = ?2 AND releaseId = ?1 AND (?3 = 0 OR osId = ?3)
ORDER BY osId;
