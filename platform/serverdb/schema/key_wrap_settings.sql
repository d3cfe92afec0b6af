-- The pass phrase that wraps data when its caller gives none: a random
-- braced GUID made once, when the database is created, and never changed,
-- since what it wrapped unwraps only with it.
INSERT INTO QZGlobalParam (name, value, created, modified)
SELECT 'KeyWrapDefaultPassPhrase',
       '{' || substr(h, 1, 8) || '-' || substr(h, 9, 4) || '-' || substr(h, 13, 4) || '-' || substr(h, 17, 4) || '-' ||
           substr(h, 21, 12) || '}',
       CAST(strftime('%s', 'now') AS INTEGER), 0
FROM (SELECT upper(hex(randomblob(16))) AS h)
WHERE NOT EXISTS (SELECT 1 FROM QZGlobalParam WHERE name = 'KeyWrapDefaultPassPhrase');
