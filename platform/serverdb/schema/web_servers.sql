-- The package-repository settings of the clients that serve as web servers:
-- the domain user and the password (stored form) used to reach the share.
CREATE TABLE IF NOT EXISTS DCPackageRepository (
    "id" INTEGER PRIMARY KEY AUTOINCREMENT,
    "ClientId" INTEGER NOT NULL DEFAULT 0,
    "DomainUserName" TEXT COLLATE NOCASE,
    "Password" TEXT,
    "ModifiedTime" TEXT
);
