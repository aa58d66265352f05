import QtQuick 2.12
import QtTest 1.2
import SettingsModels 1.0
import "qrc:/"
import "qrc:/controls/floating"
import "qrc:/view/config"

// Every outcome a pane's write can end in, and the notice the operator reads
// for it.
GuardedTestCase {
    name: "PanelNotices"
    width: 1280
    height: 800
    when: windowShown

    Item {
        id: floating
        width: 1280
        height: 800

        NotificationPanel {
            id: noticePanel
        }
    }

    PanelNotices {
        id: notices
        configModel: ModelSet.config
    }

    function initTestCase() {
        Locator.resolution = 0
        Locator.floatingContainer = floating
    }

    function test_outcome_data() {
        return [
            { tag: "manual address applied", show: "address", outcome: DeviceIpModel.Applied, manual: true,
              lines: [" IP设置成功。", ""], closes: true },
            { tag: "automatic address applied", show: "address", outcome: DeviceIpModel.Applied, manual: false,
              lines: null },
            { tag: "address conflict", show: "address", outcome: DeviceIpModel.AddressConflict, manual: true,
              lines: [" IP地址冲突，请重试。", ""], closes: true },
            { tag: "address refused", show: "address", outcome: DeviceIpModel.Refused, manual: true,
              lines: [" IP设置失败。", ""], closes: true },
            { tag: "address not answered", show: "address", outcome: DeviceIpModel.NoAnswer, manual: false,
              lines: [" IP设置失败。", ""], closes: true },
            { tag: "imported", show: "import", outcome: DeviceGuideData.Applied,
              lines: ["载入成功", ""], closes: false },
            { tag: "import refused", show: "import", outcome: DeviceGuideData.Refused,
              lines: ["载入失败", "失败原因：未知原因"], closes: true },
            { tag: "import not answered", show: "import", outcome: DeviceGuideData.NoAnswer,
              lines: ["载入失败", "失败原因：未知原因"], closes: true },
            { tag: "exported", show: "export", outcome: DeviceGuideData.Applied,
              lines: ["备份成功", ""], closes: true },
            { tag: "export target exists", show: "export", outcome: DeviceGuideData.TargetExists,
              lines: ["备份失败", "失败原因：文件已存在"], closes: true },
            { tag: "export disk full", show: "export", outcome: DeviceGuideData.NoSpace,
              lines: ["备份失败", "失败原因：空间不足"], closes: true },
            { tag: "export refused", show: "export", outcome: DeviceGuideData.Refused,
              lines: ["备份失败", "失败原因：未知原因"], closes: true },
            { tag: "export not answered", show: "export", outcome: DeviceGuideData.NoAnswer,
              lines: ["备份失败", "失败原因：未知原因"], closes: true },
            { tag: "upgrade not started", show: "upgrade start", lines: ["固件升级失败", "请检测升级包，并尝试重新升级。"],
              button: "关闭", closes: true },
            { tag: "upgrade succeeded", show: "upgrade", outcome: DeviceUpgradeSta.Succeeded,
              lines: ["固件升级成功", "设备将在10s后自动重启"], button: "立即重启", closes: false, restarts: true },
            { tag: "upgrade failed", show: "upgrade", outcome: DeviceUpgradeSta.Failed,
              lines: ["固件升级失败", "请重启"], closes: false, restarts: true }
        ]
    }

    function test_outcome(data) {
        Locator.hideFloating()
        noticePanel.visible = false
        // What an earlier notice left must not show under this one.
        noticePanel.title_tips1 = "earlier"
        noticePanel.title_tips2 = "earlier"
        var restarts = 0
        if (data.show === "address")
            notices.showAddressOutcome(data.outcome, data.manual)
        else if (data.show === "import")
            notices.showImportOutcome(data.outcome)
        else if (data.show === "export")
            notices.showExportOutcome(data.outcome)
        else if (data.show === "upgrade start")
            notices.showUpgradeNotStarted()
        else
            notices.showUpgradeOutcome(data.outcome, "设备将在10s后自动重启", function () { restarts += 1 })
        if (data.lines === null) {
            verify(!noticePanel.visible)
            compare(noticePanel.title_tips1, "earlier")
            return
        }
        verify(noticePanel.visible)
        compare([noticePanel.title_tips1, noticePanel.title_tips2], data.lines)
        compare(noticePanel.button_tips, data.button !== undefined ? data.button : "确定")
        compare(noticePanel.onOK(), data.closes)
        compare(restarts, data.restarts ? 1 : 0)
    }
}
