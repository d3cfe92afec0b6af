-- Job error decision rules of a Halvorn (entity type 1), a client (3) or a
-- client group (28): the serialized rule list.

CREATE TABLE IF NOT EXISTS JobErrorRules (
    entityType INTEGER NOT NULL,
    entityId INTEGER NOT NULL,
    rulesXml TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (entityType, entityId)
);
