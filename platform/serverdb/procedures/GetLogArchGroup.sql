-- ?1 old data policy, ?2 new data policy, ?3 old log policy: the log policy
-- that the new data policy names (archGroup.logSP); no row when it names
-- none, and the subclient keeps its log policy.
SELECT logSP AS o_logArchGroupId FROM archGroup WHERE id = ?2 AND logSP > 0;
