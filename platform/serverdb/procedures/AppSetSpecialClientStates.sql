-- ?1 a client the server created itself. Its special states are the kind
-- that its creation recorded as a client property; nothing more is stored
-- here. Answers no rows (100) whether or not the client exists.
SELECT id FROM APP_Client WHERE id = ?1 AND 0;
