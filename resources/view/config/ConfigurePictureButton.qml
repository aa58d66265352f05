import QtQuick 2.12
import "impl"

ConfigurePictureButtonForm {
    id: button

    signal clicked()

    touch.onClicked: button.clicked()
}
