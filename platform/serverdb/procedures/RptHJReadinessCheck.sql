-- Records a readiness check of client ?2 asked by user ?3 (mode ?1, options
-- ?4) and answers its id.
INSERT INTO RptHJReadinessRun (mode, clientId, userId, options, created)
VALUES (?1, ?2, ?3, ?4, CAST(strftime('%s', 'now') AS INTEGER));
SELECT last_insert_rowid() AS o_HJRId;
