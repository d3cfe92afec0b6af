-- ?1 backup set: every subclient of it flagged as its default (bit 8), in no set order.
SELECT id AS subclientId FROM APP_Application WHERE backupSet = ?1 AND (subclientStatus & 8) = 8;
