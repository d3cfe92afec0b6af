-- Virtual apps: replicated virtual machines that fail over together. A
-- virtual app's automatic failover record is its state number and status
-- text, the machines that run its heartbeat monitor (in list order) and the
-- client that coordinates the failover (0: none).
CREATE TABLE IF NOT EXISTS App_VirtualApp (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    failoverState INTEGER NOT NULL DEFAULT 0,
    failoverStatus TEXT NOT NULL DEFAULT '',
    coordinatorClientId INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS App_VirtualAppFailoverMachine (
    virtualAppId INTEGER NOT NULL,
    position INTEGER NOT NULL,
    clientId INTEGER NOT NULL,
    PRIMARY KEY (virtualAppId, position)
);
