-- ?1 (empty): every client with its host name, then every storage-array
-- control host with its host name (or its address when it has none), for
-- matching addresses to clients and arrays.
SELECT * FROM (
    SELECT c.id AS o_ClientId, c.net_hostname AS o_clientHostName, 0 AS o_CtrlHostId, '' AS o_arrayId,
           0 AS o_errorCode, '' AS o_errorStr
    FROM APP_Client c
    WHERE c.id > 0 AND c.net_hostname <> ''
    UNION ALL
    SELECT 0, '', h.ControlHostId, CASE WHEN h.SMHostName <> '' THEN h.SMHostName ELSE h.SMHostIP END, 0, ''
    FROM SMControlHost h
    WHERE h.ControlHostId > 0 AND (h.SMHostName <> '' OR h.SMHostIP <> ''))
ORDER BY o_ClientId = 0, o_ClientId, o_CtrlHostId;
