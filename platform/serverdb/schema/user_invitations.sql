-- Invitations of users to endpoint backup: the addresses invited, the mail
-- service's customised invitation mails and the external user groups that
-- have the laptop Kestrum drive feature.

-- Every address invited by mail, once, with the number its latest
-- invitation came with.
CREATE TABLE IF NOT EXISTS InvitedUsers (
    email TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
    invitationValue INTEGER NOT NULL DEFAULT 0,
    invitedTime INTEGER NOT NULL DEFAULT 0
);

-- The customised invitation mails, chosen by the two numbers an invitation
-- hands the mail service.
CREATE TABLE IF NOT EXISTS InviteMailTemplates (
    invitationValue INTEGER NOT NULL,
    inviteMailValue INTEGER NOT NULL,
    senderAddress TEXT NOT NULL DEFAULT '',
    subject TEXT NOT NULL DEFAULT '',
    body TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (invitationValue, inviteMailValue)
);

-- The external user groups (UMDSgroups ids) whose members back up laptops
-- to the Kestrum drive.
CREATE TABLE IF NOT EXISTS LaptopKestrumDriveGroups (
    groupId INTEGER NOT NULL PRIMARY KEY,
    associatedTime INTEGER NOT NULL DEFAULT 0
);
