#pragma once
// What the handlers recorded of their changes, read back from the server
// database: alerts, audit records and events, whole, and the alert comments.

#include <string>
#include <vector>

// The comments of the alerts raised, in order: the comment id in hexadecimal
// and its non-empty text arguments, each after a blank.
std::vector<std::string> recordedAlertComments();

// The alerts raised, in order, each as a line of its own followed by a line
// per comment in order. The alert: its id, its condition, then each of its
// numbers and entities that is set, in the order the record holds them ("alert
// 3020 condition 12 user 1 client 5 [alpha] agent 33 [File System]"), and its
// comment and message string in brackets when set. A comment, indented by two
// blanks: its comment id in hexadecimal and its arguments in brackets, each
// after a blank ("  5300020B [4] [6]").
std::vector<std::string> recordedAlerts();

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
// The same, keeping the events.
void forgetAuditsAndAlerts();
