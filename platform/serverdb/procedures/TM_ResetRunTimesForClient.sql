-- ?1 client, ?2 subclient: the computed next run times of the schedules
-- associated with the client (when ?1 is not 0) or with the subclient are
-- cleared, so the task manager computes them again. Answers one row.
UPDATE TM_RunTime SET nextRunTime = 0
WHERE subTaskId IN (SELECT s.subTaskId FROM TM_SubTask s JOIN TM_AssocEntity a ON a.taskId = s.taskId
                    WHERE CASE WHEN ?1 <> 0 THEN a.clientId = ?1 ELSE a.subclientId = ?2 END);
SELECT 0 AS errorCode, '' AS errorString;
