-- ?1 company: the clients of a company marked for deletion that are not
-- retired yet, media-server clients among them.
SELECT c.id AS r_clientId, c.name AS r_clientName
FROM App_CompanyEntities e JOIN APP_Client c ON c.id = e.entityId
WHERE e.companyId = ?1 AND e.entityType IN (3, 11)
  AND EXISTS (SELECT 1 FROM UMDSProviders p WHERE p.id = ?1 AND p.enabled = 0 AND (p.flags & 2) <> 0)
  AND NOT EXISTS (SELECT 1 FROM APP_ClientProp d WHERE d.componentNameId = c.id AND d.attrName = 'Deleted'
                  AND d.modified = 0 AND CAST(d.attrVal AS INTEGER) <> 0)
GROUP BY c.id
ORDER BY c.id;
