-- The stored web connectivity results of client ?1: one row per current
-- "Web Connectivity Check Readiness" property of the client, each an
-- Rpt::WebConnectivityReadiness as XML, in the order stored. The locale ?2
-- selects nothing.
SELECT ifnull(attrVal, '') AS o_outPutXML
FROM APP_ClientProp
WHERE componentNameId = ?1 AND attrName = 'Web Connectivity Check Readiness' AND modified = 0
ORDER BY id;
