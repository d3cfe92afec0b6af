-- ?1 agent (or client) number, ?2 client number (or the flag that ?1 is one):
--   (0, 0)       every agent not marked deleted (isDeleted 1), except the central server's (client 2);
--   (0, client)  that client's agent, if not marked deleted; none for client 2;
--   (agent, 0)   that agent, whatever its isDeleted;
--   (client, 1)  the agents on that client, whatever their isDeleted, client 2 included.
-- The last column is the table's SWSharePath; results bind by position.
SELECT id, clientId, isLocalDrive, cachePath, username, passwd, isEnabled, autoSyncWithOQ, inSyncWithOQ,
       isDeleted, packageStatus, SWSharePath
FROM PatchUpdateAgentInfo
WHERE (?1 = 0 AND isDeleted <> 1 AND clientId <> 2 AND (?2 = 0 OR clientId = ?2))
   OR (?1 <> 0 AND ?2 = 0 AND id = ?1)
   OR (?1 <> 0 AND ?2 <> 0 AND clientId = ?1);
