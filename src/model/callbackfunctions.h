#ifndef CALLBACKFUNCTIONS_H
#define CALLBACKFUNCTIONS_H

#include <QObject>

// The completion functions of one Middleware write whose outcome a model wants
// to hear about. The model creates it without parent and hands it to the
// registry with the write; the registry takes the functions out and deletes it.
//
// Both functions run on the registry's worker thread. The success function gets
// a null argument; the failure function gets a pointer to the reply's status
// byte (an int, valid only during the call) or null when no reply came, so it
// must cope with null. A function that wants to reach the screens emits a
// signal of its model.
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
