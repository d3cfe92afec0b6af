-- ?1 company: 1 once no client or media-server client of a company marked
-- for deletion remains (its client row is gone or marked deleted), else 0.
SELECT CASE WHEN EXISTS (SELECT 1 FROM UMDSProviders p WHERE p.id = ?1 AND p.enabled = 0 AND (p.flags & 2) <> 0)
             AND NOT EXISTS (SELECT 1 FROM App_CompanyEntities e JOIN APP_Client c ON c.id = e.entityId
                             WHERE e.companyId = ?1 AND e.entityType IN (3, 11)
                               AND NOT EXISTS (SELECT 1 FROM APP_ClientProp d
                                               WHERE d.componentNameId = c.id AND d.attrName = 'Deleted'
                                                 AND d.modified = 0 AND CAST(d.attrVal AS INTEGER) <> 0))
            THEN 1 ELSE 0 END AS r_IsRetireClientComplete;
