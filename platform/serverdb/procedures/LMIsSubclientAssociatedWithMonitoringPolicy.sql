-- ?1 a subclient: 1 when a log-monitoring policy watches it, else 0. A table
-- that cannot be read fails the call rather than answering 0.
SELECT EXISTS (SELECT 1 FROM LMPolicySubclient WHERE subclientId = ?1) AS isSubclientAssociated;
