-- Two-factor authentication of user groups, bit 0x400 of UMGroups.groupFlags.
-- ?1 1 turns it on, else off; ?2 the one group it applies to when ?5 is not 1;
-- ?3 the calling user and ?4 the request's locale (nothing here depends on
-- them); ?5 1 applies it to every user group. One statement: all groups or none.
UPDATE UMGroups SET groupFlags = CASE WHEN ?1 = 1 THEN groupFlags | 1024 ELSE groupFlags & ~1024 END
WHERE ?5 = 1 OR id = ?2;
SELECT 0 AS o_errorCode, '' AS o_errorString;
