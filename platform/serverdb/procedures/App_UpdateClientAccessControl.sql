-- Client ?1 may be reached from client ?2; granting it again changes nothing.
INSERT OR IGNORE INTO APP_ClientAccessControl (clientId, fromClientId) VALUES (?1, ?2);
