#pragma once
// The application types the event manager knows: those the catalogue names.

// The type when the event manager supports it, else -1.
long getEvSupportedAppType(unsigned long appType);
