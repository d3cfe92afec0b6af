-- The media manager's device configuration of a media server: devices, the
-- controllers through which a host reaches them, and the mount paths that make
-- a device part of a disk library.

CREATE TABLE IF NOT EXISTS MMDevice (
    DeviceId INTEGER PRIMARY KEY AUTOINCREMENT,
    DeviceName TEXT NOT NULL DEFAULT '' COLLATE NOCASE
);

CREATE TABLE IF NOT EXISTS MMDeviceController (
    DeviceControllerId INTEGER PRIMARY KEY AUTOINCREMENT,
    DeviceId INTEGER NOT NULL DEFAULT 0,
    ClientId INTEGER NOT NULL DEFAULT 0
);

CREATE INDEX IF NOT EXISTS MMDeviceController_by_ClientId ON MMDeviceController (ClientId);
CREATE INDEX IF NOT EXISTS MMDeviceController_by_DeviceId ON MMDeviceController (DeviceId);

CREATE TABLE IF NOT EXISTS MMMountPath (
    MountPathId INTEGER PRIMARY KEY AUTOINCREMENT,
    DeviceId INTEGER NOT NULL DEFAULT 0,
    MountPathName TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    LibraryId INTEGER NOT NULL DEFAULT 0  -- the disk library the mount path belongs to
);

CREATE INDEX IF NOT EXISTS MMMountPath_by_DeviceId ON MMMountPath (DeviceId);
