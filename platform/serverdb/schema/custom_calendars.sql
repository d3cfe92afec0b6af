-- Custom (financial) calendars and their months; the schedules that use a
-- calendar; the storage-policy copies whose aging rules must be recomputed
-- because a calendar they use changed. The fields are those of
-- CustomCalendarInfo and CustomCalendarMonthInfo (platform/services/CalendarRecords.h).
CREATE TABLE IF NOT EXISTS APP_CustomCalendar (
    "id" INTEGER PRIMARY KEY AUTOINCREMENT,
    "name" TEXT COLLATE NOCASE NOT NULL DEFAULT '',
    "day" INTEGER NOT NULL DEFAULT 0,
    "month" INTEGER NOT NULL DEFAULT 0,
    "dateValue" INTEGER NOT NULL DEFAULT 0,
    "year" INTEGER NOT NULL DEFAULT 0,
    "calendarFlag" INTEGER NOT NULL DEFAULT 0,
    "calendarKind" INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS APP_CustomCalendarMonth (
    "id" INTEGER PRIMARY KEY AUTOINCREMENT,
    "calendarId" INTEGER NOT NULL,
    "day" INTEGER NOT NULL DEFAULT 0,
    "month" INTEGER NOT NULL DEFAULT 0,
    "dateValue" INTEGER NOT NULL DEFAULT 0,
    "year" INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS APP_CustomCalendarMonth_by_calendarId ON APP_CustomCalendarMonth (calendarId);
CREATE TABLE IF NOT EXISTS TM_CalendarSchedule (
    "subTaskId" INTEGER NOT NULL,
    "calendarId" INTEGER NOT NULL,
    PRIMARY KEY (subTaskId, calendarId)
);
CREATE INDEX IF NOT EXISTS TM_CalendarSchedule_by_calendarId ON TM_CalendarSchedule (calendarId);
CREATE TABLE IF NOT EXISTS archCopyAgingRecompute (
    "copyId" INTEGER PRIMARY KEY
);
