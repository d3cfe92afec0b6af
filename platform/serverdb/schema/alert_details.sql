-- The parts of an alert that no notification table holds: its notification
-- messages, run-command actions, locale, sender, security associations and
-- the service's own numbers, one KZGui_AlertDetail document per rule. Its
-- passwords are stored forms only.
CREATE TABLE IF NOT EXISTS NTAlertDetailStore (
    ruleId INTEGER PRIMARY KEY,
    detail TEXT NOT NULL
);
