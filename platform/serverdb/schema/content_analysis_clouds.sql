-- The content-analysis clouds by id: the cores of such a cloud
-- (Qr8SearchServerCoreInfo.CloudId) are not a search server's own.
CREATE TABLE IF NOT EXISTS Qr8cloud (
    "CloudId" INTEGER PRIMARY KEY,
    "CloudName" TEXT COLLATE NOCASE
);
