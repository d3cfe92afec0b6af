-- The install packages the installer offers: the package number, its name,
-- its platform (0 Windows, 1 Unix), whether it is an additional package of
-- the server's software cache (registered from the cache's folder), and its
-- install and post-install commands.
CREATE TABLE IF NOT EXISTS simInstallPackages (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL DEFAULT '',
    platform INTEGER NOT NULL DEFAULT 0,
    additional INTEGER NOT NULL DEFAULT 0,
    installCommand TEXT NOT NULL DEFAULT '',
    postInstallCommand TEXT NOT NULL DEFAULT ''
);

-- The console patches the server offers, by release and console
-- operating-system type (the numbers of the console's type table).
CREATE TABLE IF NOT EXISTS PatchConsoleUpdates (
    id TEXT NOT NULL PRIMARY KEY,
    name TEXT,
    release INTEGER NOT NULL DEFAULT 0,
    osType INTEGER NOT NULL DEFAULT 0
);
