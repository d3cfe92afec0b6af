#pragma once
// What an instance move resolves before it moves anything: the instance and
// the clients it leaves and joins.

// Result codes of the move service: below 100 the move was carried out.
enum InstanceMoveResult : long {
    kInstanceMoved = 0,
    kInstanceMoveNoInstance = 100,     // no instance of that name and type on the source
    kInstanceMoveAmbiguous = 101,      // several clients hold it and the lines name none
    kInstanceMoveNoDestination = 102,  // no client of the destination's name
    kInstanceMoveSameClient = 103,     // the instance is on the destination already
    kInstanceMoveNoAgent = 104,        // the destination lacks the agent (or it is marked deleted)
    kInstanceMoveNameTaken = 105,      // the destination has an instance of that name
    kInstanceMoveDatabaseError = 106,
};

struct InstanceMoveTarget {
    unsigned long instanceId = 0;
    unsigned long fromClientId = 0;
    unsigned long toClientId = 0;
};
