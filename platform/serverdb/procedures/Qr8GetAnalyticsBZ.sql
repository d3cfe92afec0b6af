-- ?1 a content-analyzer cloud's pseudo client; ?2 2 the cloud's nodes, 1 the
-- media servers among them; ?3 and ?4 select nothing. The nodes in the order
-- the cloud gained them: o_clientType 1 an index server, 2 a node without
-- service; the service's values as stored, the JVM maximum its property 1027.
SELECT c.id AS o_clientId, c.name AS o_clientName, c.net_hostname AS o_hostName,
       CASE WHEN s.clientId IS NULL THEN 2 ELSE 1 END AS o_clientType,
       ifnull(s.nodeStatus, 0) AS o_nodeStatus,
       CAST(ifnull(s.isEnabled, 0) AS TEXT) AS o_isCAEnabled,
       ifnull((SELECT CASE WHEN j.dataType = 1 THEN j.stringVal ELSE CAST(j.longVal AS TEXT) END
               FROM APP_ComponentProp j WHERE j.componentType = 3 AND j.componentId = c.id
               AND j.propertyTypeId = 1027 AND j.modified = 0 ORDER BY j.id LIMIT 1), '') AS o_jvmMax,
       ifnull(s.portNo, '') AS o_caPortNo, ifnull(s.url, '') AS o_caURL, ifnull(s.indexDir, '') AS o_indexLocation,
       c.displayName AS o_clientDisplayName, p.cloudId AS o_cloudIdId, p.clientId AS o_pseudoClientId,
       1 AS o_cloudStatus
FROM IdxPseudoClient p
JOIN APP_ComponentProp n ON n.componentType = 2 AND n.componentId = p.cloudId AND n.propertyTypeId = 1008
     AND n.modified = 0
JOIN APP_Client c ON c.id = n.longVal
LEFT JOIN IdxServer s ON s.clientId = c.id
WHERE p.clientId = ?1 AND p.cloudType = 2
  AND (?2 != 1 OR EXISTS (SELECT 1 FROM MMHost h WHERE h.ClientId = c.id))
ORDER BY n.id;
