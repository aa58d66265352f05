import QtQuick 2.12
import "qrc:/"
import "impl"

// The root of every full-screen window. A window registers itself under its
// `name` when it completes, which is how Locator finds a window it has just
// created. Only the home window shows its background picture.
BaseViewForm {
    id: view

    property string name: ""

    // The picture is opaque and covers the window: a fill under it would be
    // drawn again on every frame for nothing.
    color: showBackground ? Theme.transparent : Theme.bg

    Component.onCompleted: {
        if (name === "")
            console.error("view : " + view + " is not set name property.")
        else
            Locator.addWin(view, name)
    }
}
