#ifndef CALLBACKFUNCTIONS_H
#define CALLBACKFUNCTIONS_H

#include <QObject>

// The completion functions of one Middleware write whose outcome a model wants
// to hear about. The model creates it without parent and hands it to the
// registry with the write; the registry takes the functions out and deletes it.
//
// Both functions run on the GUI thread, queued there once the write's exchange
// is over, so that the model signals they emit reach the screens' handlers on
// the thread the declarative engine runs on. The success function gets a null
// argument; the failure function gets a pointer to the reply's status byte (an
// int, valid only during the call) or null when no reply came, so it must cope
// with null. A function that wants to reach the screens emits a signal of its
// model.
class CallBackFunctions : public QObject
{
    Q_OBJECT
public:
    using Function = void (*)(void *);

    CallBackFunctions(Function success, Function failure);

    Function success() const;
    Function failure() const;

private:
    Function m_sucess;
    Function m_failure;
};

#endif
