-- ?1 an Oracle instance, ?2 a subclient: the table spaces that are not
-- deleted and whose object (type 5) of the instance the subclient holds,
-- named "database:tablespace" when they belong to a pluggable database, with
-- that database's number (0: none).
SELECT CASE WHEN P.name IS NOT NULL THEN P.name || ':' || T.name ELSE T.name END AS tsname,
       T.pdbId AS pdbId
FROM OracleObjects O
JOIN OracleTableSpaces T ON T.id = O.objId
LEFT JOIN OraclePluggableDBs P ON P.pdbId = T.pdbId
WHERE O.instId = ?1 AND O.type = 5 AND O.subClientId = ?2 AND T.deleteFlag = 0
ORDER BY tsname COLLATE NOCASE;
