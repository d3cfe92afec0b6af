-- ?1 entity type, ?2 entity: its plan associations wait for the deferred
-- association event (?3..?7 select nothing here). Answers how many changed.
UPDATE App_PlanEntityAssoc SET deferred = 1 WHERE entityType = ?1 AND entityId = ?2 AND deferred = 0;
SELECT changes() AS rowsAffected;
