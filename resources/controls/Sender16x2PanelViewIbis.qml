import QtQuick 2.12

// Sender card of the Ibis chassis.
SenderPanel {
}
