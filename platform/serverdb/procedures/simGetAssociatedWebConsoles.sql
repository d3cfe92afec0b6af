-- The web consoles associated with the web server on client ?1 (the second
-- number, which the one caller passes as 1, selects nothing further).
SELECT clientId AS o_clientId FROM simWebServerAssociation
WHERE webServerClientId = ?1 AND kind = 1
ORDER BY clientId;
