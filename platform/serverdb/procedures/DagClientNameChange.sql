-- Renames the current client properties (modified 0) named after host ?3 to
-- ?2 (each held to 1,024 characters); the client id ?1 takes no part. One
-- row: the number of renamed properties.
UPDATE APP_ClientProp SET attrName = substr(?2, 1, 1024) WHERE attrName = substr(?3, 1, 1024) AND modified = 0;
SELECT changes();
