-- ?1 an index-server pool's pseudo client; ?2 selects nothing. Its members
-- by kind and id: o_clientType 1 a node (its service's values as stored, the
-- JVM maximum its property 1027), 2 a client group (o_isEnabled its member
-- flag).
SELECT m.memberId AS o_clientId, c.name AS o_clientName, c.net_hostname AS o_hostName, 1 AS o_clientType,
       ifnull(s.isEnabled, 0) AS o_isEnabled,
       ifnull((SELECT CASE WHEN j.dataType = 1 THEN j.stringVal ELSE CAST(j.longVal AS TEXT) END
               FROM APP_ComponentProp j WHERE j.componentType = 3 AND j.componentId = c.id
               AND j.propertyTypeId = 1027 AND j.modified = 0 ORDER BY j.id LIMIT 1), '') AS o_jvmMax,
       ifnull(s.portNo, '') AS o_PortNo, ifnull(s.url, '') AS o_URL, ifnull(s.isWebserver, '') AS o_isWebserver,
       c.displayName AS o_clientDisplayName
FROM IdxPseudoClientMember m
JOIN IdxPseudoClient p ON p.clientId = m.pseudoClientId AND p.cloudType = 9
JOIN APP_Client c ON c.id = m.memberId
LEFT JOIN IdxServer s ON s.clientId = c.id
WHERE m.pseudoClientId = ?1 AND m.memberType = 1
UNION ALL
SELECT g.id, g.name, '', 2, m.isEnabled, '', '', '', '', ''
FROM IdxPseudoClientMember m
JOIN IdxPseudoClient p ON p.clientId = m.pseudoClientId AND p.cloudType = 9
JOIN APP_ClientGroup g ON g.id = m.memberId
WHERE m.pseudoClientId = ?1 AND m.memberType = 2
ORDER BY 4, 1;
