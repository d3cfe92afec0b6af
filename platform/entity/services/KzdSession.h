#pragma once
// Sessions with a client machine's communications service: whether a client
// is reached so, and opening the session. They sit beside the client entity
// since they read the client's release and network host name.

class CKzNetwork;

// Whether the client takes a session to its communications service: its
// release id is at least `minimumRelease`. False for client 0 or a client
// whose release is unknown.
bool ShouldTalkToKZD(unsigned long clientId, unsigned long minimumRelease = 11);

// Connects `network` to the client's communications service (its network
// host name in the client directory, 120 s). 1 when connected, else 0 with
// the reason logged.
int AttemptSessionAttach(CKzNetwork& network, unsigned long clientId);
