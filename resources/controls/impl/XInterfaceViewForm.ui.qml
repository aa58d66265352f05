import QtQuick 2.12

// One connector: its picture centred in its cell, and the audio mark beside it.
Item {
    id: form
    property alias picture: picture
    property alias audioMark: audioMark

    Image {
        id: picture
        anchors.centerIn: parent
    }

    Image {
        id: audioMark
        visible: false
    }
}
