-- ?1 an Oracle instance, ?2 a backup set, ?3 the browse time, ?4 1 for a
-- restore browse. The table spaces of the instance's latest browse at or
-- before ?3, each with every subclient of the backup set whose content holds
-- it, or once with no subclient (sc_name empty); rows of one table space
-- adjacent, grouped by pluggable database. Each space finds its holders by
-- the content index, so the list costs what its rows cost.
WITH browse AS (
    SELECT max(browseTime) AS at FROM APP_OraBrowseTableSpace WHERE instanceId = ?1 AND browseTime <= ?3),
items AS (
    SELECT T.* FROM APP_OraBrowseTableSpace T, browse WHERE T.instanceId = ?1 AND T.browseTime = browse.at)
SELECT DISTINCT A.id AS sc_id, A.subclientName AS sc_name, I.pdbName, I.tableSpaceName AS o_name,
       I.secondName AS b_name, I.status, I.opType, I.highWaterMark AS highwatermark
FROM items I JOIN APP_OraSubclientContent C ON C.pdbName = I.pdbName AND C.tableSpaceName IN (I.tableSpaceName, '')
JOIN APP_Application A ON A.id = C.subclientId AND A.instance = ?1 AND A.backupSet = ?2 AND A.subclientStatus & 4 = 0
UNION ALL
SELECT 0, '', I.pdbName, I.tableSpaceName, I.secondName, I.status, I.opType, I.highWaterMark
FROM items I WHERE NOT EXISTS (
    SELECT 1 FROM APP_OraSubclientContent C JOIN APP_Application A ON A.id = C.subclientId AND A.instance = ?1
         AND A.backupSet = ?2 AND A.subclientStatus & 4 = 0
    WHERE C.pdbName = I.pdbName AND C.tableSpaceName IN (I.tableSpaceName, ''))
ORDER BY pdbName, o_name, b_name, sc_name;
