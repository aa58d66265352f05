#ifndef BLINKCLOCK_H
#define BLINKCLOCK_H

#include <QObject>
#include <QSet>
#include <QTimer>

// The one clock behind every blinking connector of the compact panel: ports
// that alternate two pictures (copy/link, backup/light) change in
// step, once per second. It runs only while at least one widget has joined,
// so a chassis with nothing to blink costs no timer at all.
class BlinkClock : public QObject
{
    Q_OBJECT
public:
    static constexpr int kPeriodMs = 1000;

    static BlinkClock *instance();

    // A widget joins while it has two pictures to alternate and leaves when it
    // has not (or is destroyed). Joining twice counts once.
    void join(const QObject *member);
    void leave(const QObject *member);

    // True during the second picture of each pair.
    bool backPhase() const;
    const QTimer &timer() const;

signals:
    void ticked();

public slots:
    // Turns the phase over and tells the members.
    void tick();

private:
    explicit BlinkClock(QObject *parent = nullptr);

    QTimer m_timer;
    QSet<const QObject *> m_members;
    bool m_backPhase = false;
};

#endif
