-- The user-capability report and its address under the web console's
-- (WebConsoleURL); code 1 and no address when that is not set.
SELECT 'User Capability Report' AS o_reportName,
       CASE WHEN ifnull(G.value, '') = '' THEN '' ELSE rtrim(G.value, '/') || '/reports/userCapability' END AS o_url,
       CASE WHEN ifnull(G.value, '') = '' THEN 1 ELSE 0 END AS o_errorCode,
       CASE WHEN ifnull(G.value, '') = '' THEN 'The web console address (WebConsoleURL) is not set' ELSE '' END
           AS o_errorMessage
FROM (SELECT 1) LEFT JOIN (SELECT value FROM QZGlobalParam WHERE name = 'WebConsoleURL' ORDER BY id LIMIT 1) G;
