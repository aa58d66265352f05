import QtQuick 2.12
import SettingsModels 1.0
import "qrc:/"

// The floating layer: one instance of every floating panel, hidden until
// Locator shows it. Locator hides "all panels" by walking these children, and
// a later panel lies above an earlier one, so the order here is the order in
// which they must stack. The panels take what they show from here and
// answer here; the container acts on their answers.
Rectangle {
    id: floatingContainer

    readonly property DeviceDetailModel deviceDetail: ModelSet.deviceDetail

    color: Theme.transparent

    CustomizingComboBoxPanel {
    }

    NetAddrPanel {
    }

    NumberInputPanel {
    }

    // The power-off question.
    ShutdownQueryPanel {
        onConfirmed: {
            if (floatingContainer.deviceDetail !== null)
                floatingContainer.deviceDetail.shutDown(1)
        }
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
        statusModel: floatingContainer.deviceDetail
    }

    Component.onCompleted: Locator.floatingContainer = floatingContainer
}
