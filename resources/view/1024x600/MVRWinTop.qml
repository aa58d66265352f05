import QtQuick 2.12
import ".."

MVRWin {
}
