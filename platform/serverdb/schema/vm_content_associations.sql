-- The virtual machines a virtual-server subclient's content rules name
-- exactly (rule type 9 a VM, 10 a VM name; equal sense, no wildcard),
-- rewritten whenever the subclient's content changes.
CREATE TABLE IF NOT EXISTS APP_VMContentAssociation (
    subclientId INTEGER NOT NULL,
    ruleType INTEGER NOT NULL,
    vmName TEXT NOT NULL COLLATE NOCASE,
    PRIMARY KEY (subclientId, ruleType, vmName)
);
