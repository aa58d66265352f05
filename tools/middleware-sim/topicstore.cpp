/*
 * Keeps the current topic objects in a map, next to the map given at construction. Reads go to the
 * current map, and writes either replace a topic or merge into it. restore rebuilds the current
 * map from the loaded one. hasCommand and keysOf scan the whole map, because a command word's
 * per-index keys are not looked up directly.
 */
#include "topicstore.h"

TopicStore::TopicStore(const Topics &initial) : m_initial(initial), m_topics(initial) {}

bool TopicStore::contains(const TopicKey &key) const
{
    return m_topics.contains(key);
}

bool TopicStore::hasCommand(int baseCode, int funcCode) const
{
    for (auto it = m_topics.cbegin(); it != m_topics.cend(); ++it) {
        if (it.key().sameCommand(baseCode, funcCode))
            return true;
    }
    return false;
}

QJsonObject TopicStore::value(const TopicKey &key) const
{
    return m_topics.value(key);
}

QList<TopicKey> TopicStore::keysOf(int baseCode, int funcCode) const
{
    QList<TopicKey> keys;
    for (auto it = m_topics.cbegin(); it != m_topics.cend(); ++it) {
        if (it.key().sameCommand(baseCode, funcCode))
            keys.append(it.key());
    }
    return keys;
}

void TopicStore::insert(const TopicKey &key, const QJsonObject &object)
{
    m_topics.insert(key, object);
}

void TopicStore::merge(const TopicKey &key, const QJsonObject &object)
{
    // operator[] inserts an empty object for an unknown key, so merging into a missing topic
    // creates it with just the given fields.
    QJsonObject &stored = m_topics[key];
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        stored.insert(it.key(), it.value());
}

void TopicStore::restore(const QList<TopicKey> &keep)
{
    // Starts from the loaded state, then copies back each current topic whose family (index
    // dropped) is listed. This includes per-index topics that were not there at load time.
    Topics restored = m_initial;
    for (auto it = m_topics.cbegin(); it != m_topics.cend(); ++it) {
        // family() has index -1, so only keep entries with index -1 can match.
        if (keep.contains(it.key().family()))
            restored.insert(it.key(), it.value());
    }
    m_topics = restored;
}
