import QtQuick 2.12

// Sender card of the Wren chassis, which lays its ports side by side.
SenderPanel {
    across: true
}
