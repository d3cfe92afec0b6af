-- The currencies the console offers, by their ISO 4217 codes, and the
-- preferred one (the row whose "preferred" is 1; none at first).
CREATE TABLE IF NOT EXISTS "App_Currency" (
    "code" TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
    "name" TEXT NOT NULL DEFAULT '',
    "symbol" TEXT NOT NULL DEFAULT '',
    "preferred" INTEGER NOT NULL DEFAULT 0
);
INSERT OR IGNORE INTO "App_Currency" ("code", "name", "symbol") VALUES
    ('USD', 'US Dollar', '$'), ('EUR', 'Euro', '€'), ('GBP', 'Pound Sterling', '£'), ('JPY', 'Yen', '¥'),
    ('INR', 'Indian Rupee', '₹'), ('CNY', 'Yuan Renminbi', '¥'), ('AUD', 'Australian Dollar', '$'),
    ('CAD', 'Canadian Dollar', '$'), ('CHF', 'Swiss Franc', 'CHF');
