#ifndef SIMREPLY_H
#define SIMREPLY_H

#include <QJsonObject>
#include <QString>

// Reply status bytes the simulated device uses. The panel interprets 10, 12,
// 16, 20 and 22; the others only tell it that a request was not carried out.
namespace SimStatus {
constexpr int Ok = 0;
constexpr int Rejected = 1;       // the request's content was not acceptable
constexpr int UnknownTopic = 2;   // no such command word on this device
constexpr int IoError = 5;        // a file could not be read or written
constexpr int LimitedStatus = 10; // device status document in limited form
constexpr int RemoteUpgradeEnd = 12;
constexpr int EmptyTopic = 16;    // the topic is empty, and that is its state
constexpr int DiskFull = 20;
constexpr int AddressConflict = 22;
} // namespace SimStatus

// What the device answers to one request, and what it does afterwards.
struct SimReply
{
    enum class After { Nothing, Restart, ShutDown };

    int status = SimStatus::Ok;
    QJsonObject body;
    int delayMs = 0;            // the device needs this long before it answers
    After after = After::Nothing;
    QString note;               // why, for the request log
};

#endif
