import QtQuick 2.12
import "qrc:/controls"

// The Wren chassis at 1280x800.
WrenChassis {
}
