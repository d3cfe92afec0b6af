-- ?1 an Oracle instance, ?2 a backup set, ?3 the browse time, ?4 1 for a
-- restore browse. The table spaces of the instance's latest browse at or
-- before ?3, each with every subclient of the backup set whose content holds
-- it, or once with no subclient (sc_name empty); rows of one table space
-- adjacent, grouped by pluggable database.
WITH browse AS (
    SELECT max(browseTime) AS at FROM APP_OraBrowseTableSpace WHERE instanceId = ?1 AND browseTime <= ?3),
items AS (
    SELECT T.* FROM APP_OraBrowseTableSpace T, browse WHERE T.instanceId = ?1 AND T.browseTime = browse.at),
holders AS (
    SELECT I.pdbName, I.tableSpaceName, A.id AS sc_id, A.subclientName AS sc_name
    FROM items I JOIN APP_OraSubclientContent C ON C.pdbName = I.pdbName
         AND (C.tableSpaceName = '' OR C.tableSpaceName = I.tableSpaceName)
    JOIN APP_Application A ON A.id = C.subclientId AND A.instance = ?1 AND A.backupSet = ?2 AND A.subclientStatus & 4 = 0)
SELECT DISTINCT ifnull(H.sc_id, 0) AS sc_id, ifnull(H.sc_name, '') AS sc_name, I.pdbName, I.tableSpaceName AS o_name,
       I.secondName AS b_name, I.status, I.opType, I.highWaterMark AS highwatermark
FROM items I LEFT JOIN holders H ON H.pdbName = I.pdbName AND H.tableSpaceName = I.tableSpaceName
ORDER BY I.pdbName, I.tableSpaceName, I.secondName, sc_name;
