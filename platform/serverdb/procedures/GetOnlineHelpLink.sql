-- The online documentation's address, the global parameter
-- "Documentation Address"; NULL when it is not set.
SELECT (SELECT value FROM QZGlobalParam WHERE name = 'Documentation Address' ORDER BY id DESC LIMIT 1) AS o_IISServer;
