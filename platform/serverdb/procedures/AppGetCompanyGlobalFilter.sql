-- ?1 client, ?2 entity type (3), ?3 application type (33): the global
-- filters of the company that owns the client, the Api_GetGlobalFiltersResp
-- that its current "Global Filters" property holds. A client of no company,
-- or a company without filters, answers a null filter and code 0.
SELECT NULL AS o_filterStr,
       (SELECT cp.attrVal FROM App_CompanyProp cp
        WHERE cp.componentNameId = (SELECT e.companyId FROM App_CompanyEntities e
                                    WHERE e.entityType = 3 AND e.entityId = ?1 ORDER BY e.companyId LIMIT 1)
          AND cp.attrName = 'Global Filters' AND cp.modified = 0
        ORDER BY cp.id DESC LIMIT 1) AS o_filterXml,
       0 AS o_errorCode, NULL AS o_errorMessage;
