-- Events, alerts with their comment entries, console audit entries with their
-- parameters. Child rows name their parent by its recordKey.

CREATE TABLE IF NOT EXISTS EvEvents (
    id INTEGER PRIMARY KEY,
    created INTEGER NOT NULL DEFAULT 0,
    severity INTEGER NOT NULL DEFAULT 0,
    messageId INTEGER NOT NULL DEFAULT 0,
    localeId INTEGER NOT NULL DEFAULT 0,
    detail1 INTEGER NOT NULL DEFAULT 0,
    detail2 INTEGER NOT NULL DEFAULT 0,
    text TEXT NOT NULL DEFAULT ''
);

CREATE TABLE IF NOT EXISTS EvAlerts (
    id INTEGER PRIMARY KEY,
    recordKey TEXT NOT NULL UNIQUE,
    created INTEGER NOT NULL DEFAULT 0,
    alertId INTEGER NOT NULL DEFAULT 0,
    alertType INTEGER NOT NULL DEFAULT 0,
    alertCriteria INTEGER NOT NULL DEFAULT 0,
    alertStatus INTEGER NOT NULL DEFAULT 0,
    condition INTEGER NOT NULL DEFAULT 0,
    halvornId INTEGER NOT NULL DEFAULT 0,
    halvornName TEXT NOT NULL DEFAULT '',
    clientGroupId INTEGER NOT NULL DEFAULT 0,
    clientGroupName TEXT NOT NULL DEFAULT '',
    clientId INTEGER NOT NULL DEFAULT 0,
    clientName TEXT NOT NULL DEFAULT '',
    appTypeId INTEGER NOT NULL DEFAULT 0,
    appTypeName TEXT NOT NULL DEFAULT '',
    instanceId INTEGER NOT NULL DEFAULT 0,
    instanceName TEXT NOT NULL DEFAULT '',
    backupsetId INTEGER NOT NULL DEFAULT 0,
    backupsetName TEXT NOT NULL DEFAULT '',
    subclientId INTEGER NOT NULL DEFAULT 0,
    subclientName TEXT NOT NULL DEFAULT '',
    brankelId INTEGER NOT NULL DEFAULT 0,
    brankelName TEXT NOT NULL DEFAULT '',
    jobId INTEGER NOT NULL DEFAULT 0,
    whomId INTEGER NOT NULL DEFAULT 0,
    schedPolicyId INTEGER NOT NULL DEFAULT 0,
    comment TEXT NOT NULL DEFAULT '',
    msgString TEXT NOT NULL DEFAULT '',
    comments TEXT NOT NULL DEFAULT ''
);

CREATE TABLE IF NOT EXISTS EvAlertComments (
    alertKey TEXT NOT NULL,
    position INTEGER NOT NULL,
    eventMessageId INTEGER NOT NULL DEFAULT 0,
    commentMessageId INTEGER NOT NULL DEFAULT 0,
    argumentType INTEGER NOT NULL DEFAULT 0,
    sequence INTEGER NOT NULL DEFAULT 0,
    text TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (alertKey, position)
);

CREATE TABLE IF NOT EXISTS EvGuiAudits (
    id INTEGER PRIMARY KEY,
    recordKey TEXT NOT NULL UNIQUE,
    created INTEGER NOT NULL DEFAULT 0,
    operation INTEGER NOT NULL DEFAULT 0,
    userId INTEGER NOT NULL DEFAULT 0,
    entityType INTEGER NOT NULL DEFAULT 0,
    entityId INTEGER NOT NULL DEFAULT 0,
    text TEXT NOT NULL DEFAULT ''
);

CREATE TABLE IF NOT EXISTS EvGuiAuditParams (
    auditKey TEXT NOT NULL,
    position INTEGER NOT NULL,
    messageId INTEGER NOT NULL DEFAULT 0,
    value1 INTEGER NOT NULL DEFAULT 0,
    value2 INTEGER NOT NULL DEFAULT 0,
    text1 TEXT NOT NULL DEFAULT '',
    text2 TEXT NOT NULL DEFAULT '',
    text TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (auditKey, position)
);
