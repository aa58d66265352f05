import QtQuick 2.12

// Sender card of the Kite chassis.
SenderPanel {
}
