import QtQuick 2.12
import "../config"

ConfigureNetSubWin {
}
