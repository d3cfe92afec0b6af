-- Index servers, their analytics roles, and the pseudo clients that stand for
-- search clouds and index-server pools. An index server's JVM maximum is its
-- component property 1027 (componentType 3, the client).

-- A client serving a search or content-analyzer service: the service's port
-- and URL, the web-server setting and the enabled flag as stored, the index
-- directory, the node's status.
CREATE TABLE IF NOT EXISTS IdxServer (
    clientId INTEGER PRIMARY KEY,
    portNo TEXT NOT NULL DEFAULT '',
    url TEXT NOT NULL DEFAULT '',
    isWebserver TEXT NOT NULL DEFAULT '',
    indexDir TEXT NOT NULL DEFAULT '',
    isEnabled INTEGER NOT NULL DEFAULT 0,
    nodeStatus INTEGER NOT NULL DEFAULT 0
);

-- The analytics roles an index server carries; the flags as stored.
CREATE TABLE IF NOT EXISTS IdxServerRole (
    clientId INTEGER NOT NULL,
    roleId INTEGER NOT NULL,
    roleTypeName TEXT NOT NULL DEFAULT '',
    memoryMB INTEGER NOT NULL DEFAULT 0,
    isEnabled TEXT NOT NULL DEFAULT '',
    isCloudSupport TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (clientId, roleId)
);

CREATE INDEX IF NOT EXISTS IdxServerRole_by_roleId ON IdxServerRole (roleId, clientId);

-- A pseudo client: cloudType 1, 4 or 5 an index-server cloud, 2 a
-- content-analyzer cloud (either of them the content-index engine's cloud
-- cloudId, whose nodes are its servers), 9 an index-server pool.
CREATE TABLE IF NOT EXISTS IdxPseudoClient (
    clientId INTEGER PRIMARY KEY,
    cloudType INTEGER NOT NULL,
    cloudId INTEGER NOT NULL DEFAULT 0
);

CREATE INDEX IF NOT EXISTS IdxPseudoClient_by_cloudType ON IdxPseudoClient (cloudType);
CREATE INDEX IF NOT EXISTS IdxPseudoClient_by_cloudId ON IdxPseudoClient (cloudId);

-- The members of a pseudo client: of a pool its nodes (memberType 1, a
-- client) and client groups (2, enabled 1 or 0); of an index-server cloud the
-- pools it uses (9, a pool's pseudo client).
CREATE TABLE IF NOT EXISTS IdxPseudoClientMember (
    pseudoClientId INTEGER NOT NULL,
    memberType INTEGER NOT NULL,
    memberId INTEGER NOT NULL,
    isEnabled INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (pseudoClientId, memberType, memberId)
);
