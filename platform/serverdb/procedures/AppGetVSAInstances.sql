-- Every virtualization instance (of the virtual server agent, type 106) with
-- the client that holds it, from the subclients that are not deleted.
SELECT DISTINCT a.clientId AS clientId, a.instance AS instance
FROM APP_Application a
WHERE a.appTypeId = 106 AND a.instance > 0 AND (a.subclientStatus & 4) = 0
ORDER BY a.clientId, a.instance;
