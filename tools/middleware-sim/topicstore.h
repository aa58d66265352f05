#ifndef TOPICSTORE_H
#define TOPICSTORE_H

#include "topickey.h"

#include <QJsonObject>
#include <QList>
#include <QMap>

// The simulated device's state: one JSON object per topic, as loaded from the
// chassis fixture and changed by writes and by the control channel. It keeps
// the loaded state so that a factory reset can go back to it.
class TopicStore
{
public:
    using Topics = QMap<TopicKey, QJsonObject>;

    explicit TopicStore(const Topics &initial = Topics());

    bool contains(const TopicKey &key) const;
    // True when any topic with this command word is kept (per screen or not).
    bool hasCommand(int baseCode, int funcCode) const;
    QJsonObject value(const TopicKey &key) const;
    QList<TopicKey> keysOf(int baseCode, int funcCode) const;
    QList<TopicKey> keys() const { return m_topics.keys(); }

    void insert(const TopicKey &key, const QJsonObject &object);
    // Writes the object's top-level keys over the stored ones.
    void merge(const TopicKey &key, const QJsonObject &object);

    // Back to the loaded state, except the topics of the listed command words
    // (given as family keys, index -1), which keep their current state.
    void restore(const QList<TopicKey> &keep = QList<TopicKey>());

private:
    Topics m_initial;
    Topics m_topics;
};

#endif
