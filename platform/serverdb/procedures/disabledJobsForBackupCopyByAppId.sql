-- ?1 a subclient being deleted: its backup jobs that wait for a backup copy
-- are taken off the copy. retVal 0; a failure fails the deletion.
UPDATE JMBackupCopyJob SET disabled = 1 WHERE appId = ?1 AND disabled = 0;
SELECT 0 AS retVal;
