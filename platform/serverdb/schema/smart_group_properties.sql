-- The client properties that smart-group rules compare (App_SCGPropertyCatalogue):
-- its id, name, kind, property type (1 text, 2 number, 3 flag, 5 a client
-- group, 6 a list of client groups), whether it is multi-valued and the
-- database function of the client id that evaluates it. A multi-valued
-- function also takes the comparison and the value and answers 1 on a match.
CREATE TABLE IF NOT EXISTS App_SCGPropertyCatalogue (
    "id" INTEGER PRIMARY KEY,
    "name" TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    "kind" TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    "propertyType" INTEGER NOT NULL DEFAULT 1,
    "isMultiValue" INTEGER NOT NULL DEFAULT 0,
    "functionName" TEXT NOT NULL DEFAULT ''
);
INSERT OR IGNORE INTO App_SCGPropertyCatalogue (id, name, kind, propertyType, isMultiValue, functionName) VALUES
    (1, 'Client Name', 'CLIENT_NAME', 1, 0, 'scgClientName'),
    (2, 'Host Name', 'HOST_NAME', 1, 0, 'scgClientHostName'),
    (3, 'Operating System', 'OS_NAME', 1, 0, 'scgClientOperatingSystem'),
    (4, 'Installed Agent', 'INSTALLED_AGENT', 1, 1, 'scgClientAgents'),
    (5, 'Client Group', 'CLIENT_GROUP', 5, 1, 'scgClientGroups'),
    (6, 'Client Groups', 'CLIENT_GROUPLIST', 6, 1, 'scgClientInGroupList'),
    (7, 'Release', 'RELEASE', 2, 0, 'scgClientRelease'),
    (8, 'Client Description', 'CLIENT_DESCRIPTION', 1, 0, 'scgClientDescription');
