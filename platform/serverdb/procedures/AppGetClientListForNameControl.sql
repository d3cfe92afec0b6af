-- The clients of the name-control screen, by name: every client but the
-- central server's own (id 2) and the deleted ones, with its domain (its
-- network host name from the first dot on, without the dot) and whether it
-- was migrated from another Halvorn.
SELECT c.id AS o_id, c.name AS o_name, c.net_hostname AS o_networkName, c.oqHostName AS o_oqHostName,
       CASE WHEN instr(c.net_hostname, '.') > 0 THEN substr(c.net_hostname, instr(c.net_hostname, '.') + 1)
            ELSE '' END AS o_domain,
       c.kzdPort AS o_kzdPort, c.evmgrcPort AS o_evMgrcPort, c.origHJId NOT IN (0, 2) AS o_grcMigratedClient
FROM APP_Client c
WHERE c.id > 0 AND c.id <> 2
  AND NOT EXISTS (SELECT 1 FROM APP_ClientProp d WHERE d.componentNameId = c.id AND d.attrName = 'Deleted'
                  AND d.modified = 0 AND CAST(d.attrVal AS INTEGER) <> 0)
ORDER BY c.name COLLATE NOCASE, c.id;
