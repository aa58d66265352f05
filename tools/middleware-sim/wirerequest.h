#ifndef WIREREQUEST_H
#define WIREREQUEST_H

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// One request packet as the device received it.
struct WireRequest
{
    int code = 0;       // 0 read, 1 write
    int corvoCode = 0;  // 1 read, 2 write
    int commandWord = 0;
    unsigned char args[4] = {0, 0, 0, 0}; // Arg2[0] .. Arg2[3]
    QByteArray body;    // the JSON text as sent
    QJsonObject json;   // the body's object (empty for no body or an unreadable one)
    bool bodyMalformed = false; // a body was sent but is not a one-object JSON array

    // Decodes a complete packet image (as framed by RequestFramer).
    static WireRequest decode(const QByteArray &packet);

    bool isWrite() const { return code == 1; }
    int baseCode() const { return (commandWord >> 8) & 0xFF; }
    int funcCode() const { return commandWord & 0xFF; }
    bool is(int base, int func) const { return baseCode() == base && funcCode() == func; }

    // "read 1/0 args 0,0,0,0" or "write 4/16 args 0,1,0,0 {...}" for the log.
    QString describe() const;
};

#endif
