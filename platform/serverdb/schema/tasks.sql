-- The task manager's tables beside the generated task tables: which
-- entities a task is associated with (0 for a level it does not name) and
-- the computed run times of its subtasks. Written by the task manager.

CREATE TABLE IF NOT EXISTS TM_AssocEntity (
    taskId INTEGER NOT NULL,
    clientId INTEGER NOT NULL DEFAULT 0,
    appTypeId INTEGER NOT NULL DEFAULT 0,
    instanceId INTEGER NOT NULL DEFAULT 0,
    backupSetId INTEGER NOT NULL DEFAULT 0,
    subclientId INTEGER NOT NULL DEFAULT 0,
    clientGroupId INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS TM_AssocEntity_client ON TM_AssocEntity (clientId);
CREATE INDEX IF NOT EXISTS TM_AssocEntity_group ON TM_AssocEntity (clientGroupId);

CREATE TABLE IF NOT EXISTS TM_RunTime (
    subTaskId INTEGER PRIMARY KEY,
    lastRunTime INTEGER NOT NULL DEFAULT 0,
    nextRunTime INTEGER NOT NULL DEFAULT 0
);
