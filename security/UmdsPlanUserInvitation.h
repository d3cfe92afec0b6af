#pragma once
// The outcome of a request recorded in its processing-instruction header.

class FkMessageBase;

// Appends the pair "exitval" = `status` (decimal) to the header of
// `*message`, made when absent; nothing for a null message.
void setPIExitVal(int status, FkMessageBase** message);
