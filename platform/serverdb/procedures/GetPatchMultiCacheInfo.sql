-- ?1 the cache's client, ?2 release, ?3 operating system (?4 and ?5 select
-- nothing): the cache's row, with the client's update agent (0 for none) and
-- the cumulative update as a number; no transaction, revision or friendly
-- name is kept.
SELECT ifnull((SELECT a.id FROM PatchUpdateAgentInfo a WHERE a.clientId = m.clientId AND a.isDeleted = 0
               ORDER BY a.id LIMIT 1), 0),
       m.releaseId, m.osId, m.highestSP, m.highestSP <> '', m.additionalUpdates, 0, 0,
       CAST(m.cuNumber AS INTEGER), ''
FROM PatchMultiCache m
WHERE m.clientId = ?1 AND m.releaseId = ?2 AND m.osId = ?3;
