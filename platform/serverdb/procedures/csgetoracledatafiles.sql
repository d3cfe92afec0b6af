-- ?1 an Oracle instance, ?2 a subclient: the instance's data files that are
-- not deleted and whose object (type 1) the subclient holds, each with the
-- table space that is the object's parent, named "database:tablespace" when
-- it belongs to a pluggable database, and that database's number (0: none).
SELECT F.name AS dfname,
       CASE WHEN P.name IS NOT NULL THEN P.name || ':' || T.name ELSE T.name END AS tsname,
       T.pdbId AS pdbId
FROM OracleDataFiles F
JOIN OracleObjects O ON O.objId = F.id AND O.type = 1 AND O.subClientId = ?2
JOIN OracleTableSpaces T ON T.id = O.parentId
LEFT JOIN OraclePluggableDBs P ON P.pdbId = T.pdbId
WHERE F.instId = ?1 AND F.deleteFlag = 0
ORDER BY tsname COLLATE NOCASE, dfname;
