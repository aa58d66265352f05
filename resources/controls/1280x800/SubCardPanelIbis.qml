import QtQuick 2.12
import "qrc:/controls"

// The Ibis chassis at 1280x800.
IbisChassis {
}
