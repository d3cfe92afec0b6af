-- ?1 Halvorn, ?2 current domain, ?3 new domain: the clients whose network
-- host name lies in the current domain, but the deleted ones and the
-- central server's own (id 2), which keeps its names. o_newNetHostName is the name under the new
-- domain (empty when it stays the same); o_dupId the id of another client
-- that already has that name; the central-server host name changes likewise.
WITH moved AS (
    SELECT c.id, c.name, c.net_hostname, c.oqHostName,
           CASE WHEN lower(?2) = lower(?3) THEN ''
                ELSE substr(c.net_hostname, 1, length(c.net_hostname) - length(?2)) || ?3 END AS newName,
           CASE WHEN lower(?2) <> lower(?3) AND length(c.oqHostName) > length(?2) + 1
                 AND lower(substr(c.oqHostName, -length(?2) - 1)) = '.' || lower(?2)
                THEN substr(c.oqHostName, 1, length(c.oqHostName) - length(?2)) || ?3 ELSE '' END AS newOqName
    FROM APP_Client c
    WHERE c.id > 0 AND c.id <> 2 AND length(?2) > 0 AND length(c.net_hostname) > length(?2) + 1
      AND lower(substr(c.net_hostname, -length(?2) - 1)) = '.' || lower(?2)
      AND NOT EXISTS (SELECT 1 FROM APP_ClientProp d WHERE d.componentNameId = c.id AND d.attrName = 'Deleted'
                      AND d.modified = 0 AND CAST(d.attrVal AS INTEGER) <> 0))
SELECT m.id AS o_id, m.name AS o_name, m.net_hostname AS o_netHostName, m.oqHostName AS o_oqHostName,
       COALESCE((SELECT o.id FROM APP_Client o WHERE o.id <> m.id AND m.newName <> ''
                   AND o.net_hostname = m.newName ORDER BY o.id LIMIT 1), 0) AS o_dupId,
       m.newName AS o_newNetHostName, m.newOqName AS o_newOqHostName,
       EXISTS (SELECT 1 FROM APP_JOVName j WHERE j.clientId = m.id AND j.appTypeId = 13) AS o_isNasClient,
       COALESCE((SELECT h.id FROM APP_Client h WHERE h.id > 0 AND m.oqHostName <> ''
                   AND h.net_hostname = m.oqHostName ORDER BY h.id LIMIT 1), 0) AS o_oqHostClientId
FROM moved m
ORDER BY m.id;
