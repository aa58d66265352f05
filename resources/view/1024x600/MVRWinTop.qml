import QtQuick 2.12
import ".." as View

View.MVRWin {
}
