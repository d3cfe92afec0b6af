-- ?1 an Oracle instance, ?2 the browse time, ?3 1 for a restore browse, ?4
-- the operation (20 the pluggable databases of the instance, 5 the table
-- spaces of the database named ?5). Items of the instance's latest browse at
-- or before ?2, each with every subclient of the instance whose content holds
-- it, or once with no subclient (sc_name empty); rows of one item adjacent.
-- Each item finds its holders by the content index.
WITH browse AS (
    SELECT max(browseTime) AS at FROM APP_OraBrowsePDB WHERE instanceId = ?1 AND browseTime <= ?2),
items AS (
    SELECT P.pdbId, P.pdbName AS name, P.pdbName, '' AS tableSpaceName, P.opType
    FROM APP_OraBrowsePDB P, browse WHERE ?4 = 20 AND P.instanceId = ?1 AND P.browseTime = browse.at
    UNION ALL
    SELECT 0, T.tableSpaceName, T.pdbName, T.tableSpaceName, T.opType
    FROM APP_OraBrowseTableSpace T, browse
    WHERE ?4 = 5 AND T.instanceId = ?1 AND T.browseTime = browse.at AND T.pdbName = ?5)
SELECT DISTINCT A.id AS sc_id, A.subclientName AS sc_name, I.pdbId, I.name, I.opType
FROM items I JOIN APP_OraSubclientContent C ON C.pdbName = I.pdbName AND C.tableSpaceName IN (I.tableSpaceName, '')
JOIN APP_Application A ON A.id = C.subclientId AND A.instance = ?1 AND A.subclientStatus & 4 = 0
UNION ALL
SELECT 0, '', I.pdbId, I.name, I.opType
FROM items I WHERE NOT EXISTS (
    SELECT 1 FROM APP_OraSubclientContent C JOIN APP_Application A ON A.id = C.subclientId AND A.instance = ?1
         AND A.subclientStatus & 4 = 0
    WHERE C.pdbName = I.pdbName AND C.tableSpaceName IN (I.tableSpaceName, ''))
ORDER BY name, sc_name;
