-- ?1 topology: the brankels (media servers) a topology's brankel group stands
-- for; none when the topology does not exist.
SELECT DISTINCT p.clientId AS brankelId
FROM APP_Platform p JOIN APP_Client c ON c.id = p.clientId
WHERE p.platformType = 2 AND EXISTS (SELECT 1 FROM APP_FirewallTopology WHERE topologyId = ?1)
ORDER BY p.clientId;
