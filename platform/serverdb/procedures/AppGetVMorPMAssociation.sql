-- ?1 client, ?2 1 for a physical client, 0 for a virtual one: the virtual
-- machines whose current "Physical Client Id" property names the physical
-- client, or the physical client that the virtual one names.
SELECT c.id AS o_ClientId, c.name AS o_ClientName
FROM APP_Client c
WHERE (?2 = 1 AND c.id IN (SELECT p.componentNameId FROM APP_ClientProp p
                           WHERE p.attrName = 'Physical Client Id' AND p.modified = 0
                             AND CAST(p.attrVal AS INTEGER) = ?1))
   OR (?2 = 0 AND c.id = (SELECT CAST(p.attrVal AS INTEGER) FROM APP_ClientProp p
                          WHERE p.componentNameId = ?1 AND p.attrName = 'Physical Client Id' AND p.modified = 0
                          ORDER BY p.id DESC LIMIT 1))
ORDER BY c.id;
