-- The web clients associated with the web server on client ?1.
SELECT clientId AS o_clientId FROM simWebServerAssociation
WHERE webServerClientId = ?1 AND kind = 2
ORDER BY clientId;
