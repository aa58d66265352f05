import QtQuick 2.12
import "qrc:/view"

MainWin {
}
