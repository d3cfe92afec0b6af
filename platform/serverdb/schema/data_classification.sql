-- The volumes that the data-classification agent of a client reported, in
-- the agent's order (position), with the seven numbers of its record.

CREATE TABLE IF NOT EXISTS DCVolumeMountPaths (
    clientId INTEGER NOT NULL,
    appTypeId INTEGER NOT NULL,
    position INTEGER NOT NULL,
    number1 INTEGER NOT NULL DEFAULT 0,
    number2 INTEGER NOT NULL DEFAULT 0,
    number3 INTEGER NOT NULL DEFAULT 0,
    number4 INTEGER NOT NULL DEFAULT 0,
    number5 INTEGER NOT NULL DEFAULT 0,
    number6 INTEGER NOT NULL DEFAULT 0,
    number7 INTEGER NOT NULL DEFAULT 0,
    mountPath TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (clientId, appTypeId, position)
);
