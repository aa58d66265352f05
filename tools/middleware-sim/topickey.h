#ifndef TOPICKEY_H
#define TOPICKEY_H

#include <QHashFunctions>
#include <QString>

// Names one Middleware topic: a command word (base/func) and, for the topics
// kept per screen or per slot, the screen or slot number. Written as "1/0" or
// "4/1:2" in fixtures, the control channel and the log.
struct TopicKey
{
    int baseCode = 0;
    int funcCode = 0;
    int index = -1; // -1: the topic is not kept per screen or slot

    TopicKey() = default;
    TopicKey(int base, int func, int idx = -1) : baseCode(base), funcCode(func), index(idx) {}

    // Accepts "B/F" and "B/F:N" with decimal numbers (B, F 0..255, N 0..255).
    static bool parse(const QString &text, TopicKey *key);

    int commandWord() const { return (baseCode << 8) | funcCode; }
    bool sameCommand(int base, int func) const { return baseCode == base && funcCode == func; }
    TopicKey family() const { return TopicKey(baseCode, funcCode); }
    QString toString() const;

    bool operator==(const TopicKey &o) const
    {
        return baseCode == o.baseCode && funcCode == o.funcCode && index == o.index;
    }
    bool operator!=(const TopicKey &o) const { return !(*this == o); }
    bool operator<(const TopicKey &o) const
    {
        if (baseCode != o.baseCode)
            return baseCode < o.baseCode;
        if (funcCode != o.funcCode)
            return funcCode < o.funcCode;
        return index < o.index;
    }
};

inline uint qHash(const TopicKey &key, uint seed = 0)
{
    return ::qHash((key.baseCode << 16) ^ (key.funcCode << 8) ^ (key.index + 1), seed);
}

#endif
