-- ?1 client: its current "Multi Site Enabled" property as a number; no row
-- when the client has none.
SELECT CAST(attrVal AS INTEGER) AS oISMSEnabled FROM APP_ClientProp
WHERE componentNameId = ?1 AND attrName = 'Multi Site Enabled' AND modified = 0;
