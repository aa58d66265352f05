import QtQuick 2.12

// Sender card of the Wren chassis.
SenderPanel {
    family: "wren"
}
