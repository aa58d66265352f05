import QtQuick 2.12

// A small caption beside or under a control, such as the end marks of a
// slider; its user sets the text (markText), size and colour.
Text {
    id: mark

    property alias markText: mark.text
}
