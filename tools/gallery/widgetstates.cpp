/*
 * Keeps the widget states in one list built on first use, so registrars in any source file can
 * append during static initialisation whatever the order.
 */
#include "widgetstates.h"

namespace {
QVector<WidgetState> &registry()
{
    static QVector<WidgetState> states;
    return states;
}
} // namespace

WidgetStateRegistrar::WidgetStateRegistrar(std::initializer_list<WidgetState> states)
{
    for (const WidgetState &state : states)
        registry().append(state);
}

const QVector<WidgetState> &WidgetStateRegistrar::states()
{
    return registry();
}
