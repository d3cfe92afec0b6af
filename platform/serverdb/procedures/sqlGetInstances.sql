-- ?1 client, 0 for every client: the instances that an agent of type 81
-- (SQL Server) uses, with the current 'MSSQL Version' property; instances
-- without it, or with status bit 16 or 2, are not listed.
SELECT a.clientId, i.id, i.name, p.attrVal
FROM (SELECT DISTINCT clientId, instance FROM APP_Application WHERE appTypeId = 81 AND (?1 = 0 OR clientId = ?1)) a
JOIN APP_InstanceName i ON i.id = a.instance
JOIN APP_InstanceProp p ON p.componentNameId = i.id AND p.attrName = 'MSSQL Version' AND p.modified = 0
WHERE (i.status & 16) <> 16 AND (i.status & 2) <> 2;
