import QtQuick 2.12
import "qrc:/"
import "impl"

// The panel's slider: a thin track filled up to a round handle. Screens use
// Slider's from/to/stepSize/value and its moved() and pressed.
CustomizingSliderForm {
    id: slider

    opacity: enabled ? 1 : 0.5
    fill.width: visualPosition * availableWidth
}
