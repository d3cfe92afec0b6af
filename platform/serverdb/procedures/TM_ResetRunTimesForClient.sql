-- ?1 passed as 0, ?2 a subclient: the run times of the subtasks of every
-- live task associated with the subclient, its backup set or its client
-- are cleared, so the task manager computes them again in the subclient's
-- new time zone. errorCode 1 for a subclient that does not exist.
UPDATE TM_RunTime SET nextRunTime = 0 WHERE subTaskId IN (
    SELECT S.subTaskId FROM TM_SubTask S JOIN TM_Task T ON T.taskId = S.taskId AND T.deleted = 0
    JOIN TM_AssocEntity E ON E.taskId = T.taskId JOIN APP_Application A ON A.id = ?2
    WHERE E.clientId = A.clientId AND E.backupSetId IN (0, A.backupSet) AND E.subclientId IN (0, A.id));
SELECT CASE WHEN EXISTS (SELECT 1 FROM APP_Application WHERE id = ?2) THEN 0 ELSE 1 END AS errorCode,
       CASE WHEN EXISTS (SELECT 1 FROM APP_Application WHERE id = ?2) THEN ''
            ELSE 'Subclient [' || ?2 || '] does not exist.' END AS errorString;
