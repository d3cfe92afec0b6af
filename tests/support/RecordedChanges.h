#pragma once
// What the handlers recorded of their changes, read back from the server
// database: audit records and events, whole, and the alert comments.

#include <string>
#include <vector>

// The comments of the alerts raised, in order: the comment id in hexadecimal
// and its non-empty text arguments, each after a blank.
std::vector<std::string> recordedAlertComments();

// The audit records written, in order, each as a line of its own followed by a
// line per parameter in order. The record: its operation in hexadecimal, its
// user and its entity ("54000142 user 1 entity 3:20"). A parameter, indented
// by two blanks: its message id in hexadecimal, its two numbers, its two texts
// in brackets when either is set, then its text as it reads
// ("  530001F2 0 0 [alpha|beta] Name: alpha").
std::vector<std::string> recordedAudits();

// The events raised, in order: the severity, the message id in hexadecimal,
// the two details, then the text ("3 230005C3 0 0 Pushed to db01").
std::vector<std::string> recordedEvents();

// Forgets every audit record, event and alert written so far, so that the
// readers above give those of the next request alone.
void forgetRecords();
