-- ?1 subclient, ?4 property name, ?5 its type, ?6 its value (?2, ?3 select
-- nothing here): the property's current row takes the value; an older
-- value is kept with its time in "modified". Answers whether it changed.
CREATE TEMP TABLE IF NOT EXISTS insert_subclient_prop (changed INTEGER);
DELETE FROM temp.insert_subclient_prop;
INSERT INTO temp.insert_subclient_prop
SELECT CASE WHEN EXISTS (SELECT 1 FROM APP_SubClientProp WHERE componentNameId = ?1 AND attrName = ?4
                         AND modified = 0 AND attrVal IS ?6 AND attrType = ?5) THEN 0 ELSE 1 END
WHERE EXISTS (SELECT 1 FROM APP_Application WHERE id = ?1);
UPDATE APP_SubClientProp SET modified = strftime('%s', 'now')
WHERE componentNameId = ?1 AND attrName = ?4 AND modified = 0 AND (SELECT changed FROM temp.insert_subclient_prop) = 1;
INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified)
SELECT ?1, ?4, ?5, ?6, strftime('%s', 'now'), 0 WHERE (SELECT changed FROM temp.insert_subclient_prop) = 1;
SELECT CASE WHEN c.changed IS NULL THEN 1 ELSE 0 END AS errCode, ifnull(c.changed, 0) AS hasChanged,
       ifnull((SELECT id FROM APP_SubClientProp WHERE componentNameId = ?1 AND attrName = ?4 AND modified = 0), 0) AS propId,
       CASE WHEN c.changed IS NULL THEN 'Subclient ' || ?1 || ' does not exist.' ELSE '' END AS errString
FROM (SELECT 1) LEFT JOIN temp.insert_subclient_prop c;
