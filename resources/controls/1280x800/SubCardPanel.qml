import QtQuick 2.12
import "qrc:/controls"

// The Kite chassis at 1280x800.
KiteChassis {
}
