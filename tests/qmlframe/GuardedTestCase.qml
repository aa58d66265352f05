import QtQuick 2.12
import QtTest 1.2

// A test case that fails any test after which the QML engine printed a
// warning or error for a qrc:/ document (see QmlWarningGuard). Cases put
// their set-up in prepare() and their clean-up in tidy() (run before the
// check) instead of init() and cleanup().
TestCase {
    id: guarded

    // The screens under test are children of the case; they are only
    // visible (and their visibility-bound timers and connections only run)
    // when the case itself is.
    visible: true

    function prepare() {
    }

    function tidy() {
    }

    function init() {
        qmlWarningGuard.install()
        guarded.prepare()
    }

    function cleanup() {
        guarded.tidy()
        var messages = qmlWarningGuard.takeMessages()
        verify(messages.length === 0, "QML printed:\n" + messages.join("\n"))
    }
}
