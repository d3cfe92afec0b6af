-- ?1 (empty): every client with its host name, for matching addresses to
-- clients.
SELECT c.id AS o_ClientId, c.net_hostname AS o_clientHostName, 0 AS o_CtrlHostId, '' AS o_arrayId,
       0 AS o_errorCode, '' AS o_errorStr
FROM APP_Client c
WHERE c.id > 0 AND c.net_hostname <> ''
ORDER BY c.id;
