#pragma once
// The names and texts of operation-window rules in audit records: the
// message numbers of an operation bit, a day bit and a month, and the texts
// of a do-not-run date and of an interval bound.

#include <string>

// The display name's message of one operation bit; 0 for a value that has
// none (no bit, several bits, or a bit without a name).
unsigned int GetOperationName(unsigned int bit);
// The message of the day whose bit is `dayBit` (bit d for day d, 0 to 6); 0 for any other value.
unsigned int GetWeekDaysName(unsigned int dayBit);
// The message of month 1 to 12; 0 for any other value.
unsigned int GetMonthName(unsigned int month);

// "DD Month YYYY" in local time, the month's name in the locale of
// `localeValue` (the locale in its top 16 bits); empty when the date cannot
// be taken apart.
std::string GetDate(long long localeValue, long seconds);
// "HH:MM AM" on a 12-hour clock, the value taken as a UTC time of day; empty
// when it cannot be taken apart.
std::string GetTime(long seconds);
