-- ?1 update agent: the clients whose current "UPDATE CACHE AGENT ID" property names it.
SELECT p.componentNameId AS oclientId
FROM APP_ClientProp p
WHERE p.attrName = 'UPDATE CACHE AGENT ID' AND p.modified = 0 AND p.attrVal = CAST(?1 AS TEXT)
ORDER BY p.componentNameId;
