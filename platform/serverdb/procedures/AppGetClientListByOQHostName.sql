-- ?1 Halvorn, ?2 the central-server host name the clients use now, ?3 0:
-- the clients that record that host name, and the central server's own
-- client (id 2), which runs on that host. A client without installed
-- packages is a pseudo client: its host name is answered empty, so that it
-- keeps it. A NAS client has an agent of type 13.
SELECT c.id AS o_id, c.name AS o_name, c.net_hostname AS o_netHostName,
       CASE WHEN c.id = 2 OR EXISTS (SELECT 1 FROM simInstalledPackages s WHERE s.ClientId = c.id)
            THEN c.oqHostName ELSE '' END AS o_oqHostName,
       EXISTS (SELECT 1 FROM APP_JOVName j WHERE j.clientId = c.id AND j.appTypeId = 13) AS o_isNasClient,
       c.id = 2 AS o_isOqHostClient,
       EXISTS (SELECT 1 FROM simInstalledPackages s WHERE s.ClientId = c.id) AS o_basePackageInstalled
FROM APP_Client c
WHERE c.id > 0 AND (c.id = 2 OR (length(?2) > 0 AND lower(c.oqHostName) = lower(?2)))
  AND NOT EXISTS (SELECT 1 FROM APP_ClientProp d WHERE d.componentNameId = c.id AND d.attrName = 'Deleted'
                  AND d.modified = 0 AND CAST(d.attrVal AS INTEGER) <> 0)
ORDER BY c.id;
