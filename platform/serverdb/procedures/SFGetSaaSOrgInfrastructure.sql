-- ?1 the calling user: the client that serves the infrastructure of the
-- user's company (the company's current property "SaaS Infrastructure
-- Client"), as the XML of an App::SalesforceSaaSInfra; a user without a
-- company, or a company without that property, gets the record empty.
SELECT '<App_SalesforceSaaSInfra>' ||
       ifnull((SELECT '<client clientId="' ||
                      CAST(CASE WHEN cp.attrValInt > 0 THEN cp.attrValInt ELSE CAST(cp.attrVal AS INTEGER) END
                           AS TEXT) || '" />'
               FROM UMUsers u JOIN App_CompanyProp cp ON cp.componentNameId = u.companyId
               WHERE u.id = ?1 AND u.companyId > 0 AND cp.attrName = 'SaaS Infrastructure Client'
                 AND cp.modified = 0
               ORDER BY cp.id DESC LIMIT 1), '') ||
       '</App_SalesforceSaaSInfra>' AS o_xml;
