-- The migration console's answers: which media server here takes over each
-- media server of an exported Halvorn (by its question file's prefix).

CREATE TABLE IF NOT EXISTS HJMAnswerMediaServer (
    halvorn TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    sourceMediaServer TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    clientId INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (halvorn, sourceMediaServer)
);

CREATE INDEX IF NOT EXISTS HJMAnswerMediaServer_by_clientId ON HJMAnswerMediaServer (clientId);
