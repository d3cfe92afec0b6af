-- The version texts of the client releases, which a RAC database's pseudo
-- client takes over from its nodes.
CREATE TABLE IF NOT EXISTS simReleaseName (
    releaseId INTEGER PRIMARY KEY,
    versionText TEXT NOT NULL DEFAULT ''
);

INSERT OR IGNORE INTO simReleaseName (releaseId, versionText) VALUES
    (11, '11'), (14, '14'), (15, '15'), (16, '16'), (17, '17');
