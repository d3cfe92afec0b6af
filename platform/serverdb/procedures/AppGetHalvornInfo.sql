-- ?1 Halvorn: the client entry of its central server.
SELECT h.clientId AS o_clientId, h.id AS o_halvornId, h.ipAddress AS o_ipAddress,
       ifnull(c.name, '') AS o_name, ifnull(c.displayName, '') AS o_displayName
FROM APP_Halvorn h LEFT JOIN APP_Client c ON c.id = h.clientId
WHERE h.id = ?1;
