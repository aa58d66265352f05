import QtQuick 2.12
import "qrc:/view" as View

View.DeviceInfoWin {
}
