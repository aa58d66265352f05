import QtQuick 2.12
import QtTest 1.2

// A test case that fails any test after which the QML engine printed a
// warning or error for a qrc:/ document (QmlWarningGuard). Visible, so that
// the effective visibility of the items under test is their own.
TestCase {
    id: guarded
    visible: true

    function init() {
        qmlWarningGuard.install()
    }

    function cleanup() {
        var messages = qmlWarningGuard.takeMessages()
        verify(messages.length === 0, "QML printed:\n" + messages.join("\n"))
    }
}
