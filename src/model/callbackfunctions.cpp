/*
 * Stores the two completion functions given at construction and returns each unchanged from its
 * getter.
 */
#include "callbackfunctions.h"

CallBackFunctions::CallBackFunctions(Function success, Function failure)
    : QObject(nullptr)
    , m_sucess(success)
    , m_failure(failure)
{
}

CallBackFunctions::Function CallBackFunctions::success() const
{
    return m_sucess;
}

CallBackFunctions::Function CallBackFunctions::failure() const
{
    return m_failure;
}
