-- ?1 the user, ?2 the ComplianceOptions request as received: stored whole as
-- a new compliance record, whose number comes back in o_ComplianceId.
INSERT INTO SchedComplianceJobOptions (userId, options, created)
VALUES (?1, ?2, CAST(strftime('%s', 'now') AS INTEGER));
SELECT last_insert_rowid() AS o_ComplianceId, 0 AS o_searchId, 0 AS o_ErrorCode, '' AS o_ErrorString;
