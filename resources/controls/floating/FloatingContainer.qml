import QtQuick 2.12
import "qrc:/"

// The floating layer: one instance of every floating panel, hidden until
// Locator shows it. Locator hides "all panels" by walking these children, and
// a later panel lies above an earlier one, so the order here is the order in
// which they must stack.
Rectangle {
    id: floatingContainer

    color: Theme.transparent

    CustomizingComboBoxPanel {
    }

    NetAddrPanel {
    }

    NumberInputPanel {
    }

    ShutdownQueryPanel {
    }

    ShutdownQueryPanel {
        name: "RestoreFactoryShutdownQueryPanel"
        title_tips: TranslatorHelper.translator.tr(qsTr("是否恢复出厂设置？"))
        l_tips: TranslatorHelper.translator.tr(qsTr("否"))
        r_tips: TranslatorHelper.translator.tr(qsTr("是"))
    }

    ShowPresetPanel {
    }

    WebLockPanel {
    }

    NotificationPanel {
    }

    ProgressBarPanel {
    }

    ProcessingPanel {
    }

    FiberLinkPanel {
    }

    Component.onCompleted: Locator.floatingContainer = floatingContainer
}
