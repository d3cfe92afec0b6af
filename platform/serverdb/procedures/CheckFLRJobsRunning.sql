-- ?1 source client: its FLR subclients (type 84, status bits 4 and 2 clear)
-- whose current replication-pair state (property type 1) is live: not 0, 6
-- or 9; a pair without a state is not live.
SELECT a.id AS pairId, p.intVal AS state
FROM APP_Application a
JOIN APP_ScReplicationPair p ON p.pairId = a.id AND p.propType = 1 AND p.modified = 0
WHERE a.clientId = ?1 AND a.appTypeId = 84 AND a.subclientName LIKE '%FLR%'
  AND (a.subclientStatus & 4) <> 4 AND (a.subclientStatus & 2) <> 2
  AND p.intVal NOT IN (0, 6, 9);
