import QtQuick 2.12
import "qrc:/controls"

// The Kite chassis at 1024x600.
KiteChassis {
}
