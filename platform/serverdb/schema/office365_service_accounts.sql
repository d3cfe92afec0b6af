-- The admin or service account of an Office 365 pseudo client, per client and
-- agent type: the account record as the request gave it (an
-- App_ExchangeAdminAccount for Exchange, an App_Office365ServiceAccount for
-- SharePoint and OneDrive), its password in stored form only.
CREATE TABLE IF NOT EXISTS APP_Office365ServiceAccount (
    "clientId" INTEGER NOT NULL,
    "appType" INTEGER NOT NULL,
    "account" TEXT NOT NULL DEFAULT '',
    "modified" INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY ("clientId", "appType")
);
