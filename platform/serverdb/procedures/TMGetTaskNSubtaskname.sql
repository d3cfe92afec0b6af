-- ?1 a subtask: its task's name and its own, or two empty names when the
-- subtask does not exist or its task is deleted. Always one row.
SELECT ifnull((SELECT T.taskName FROM TM_SubTask S JOIN TM_Task T ON T.taskId = S.taskId
               WHERE S.subTaskId = ?1 AND T.deleted = 0), '') AS taskName,
       ifnull((SELECT S.subTaskName FROM TM_SubTask S JOIN TM_Task T ON T.taskId = S.taskId
               WHERE S.subTaskId = ?1 AND T.deleted = 0), '') AS subtaskName;
