import QtQuick 2.12
import "qrc:/controls"

// The Wren chassis at 1024x600.
WrenChassis {
}
