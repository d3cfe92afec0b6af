-- The Halvorn's push-notification configuration (one row) and its
-- notifications by type, which their stored procedures read and write.
CREATE TABLE IF NOT EXISTS App_PushNotificationConfig (
    "id" INTEGER PRIMARY KEY CHECK (id = 1),
    "enabled" INTEGER NOT NULL DEFAULT 0,
    "provider" TEXT NOT NULL DEFAULT '',
    "senderId" TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS App_HalvornNotification (
    "notificationType" INTEGER PRIMARY KEY,
    "enabled" INTEGER NOT NULL DEFAULT 0,
    "recipients" TEXT NOT NULL DEFAULT ''
);
