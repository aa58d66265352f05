<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>AboutWin</name>
    <message>
        <source>主界面</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>系统版本:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>公司官网:</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>公司邮箱:</source>
        <translation>Email:</translation>
    </message>
</context>
<context>
    <name>BootWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
</context>
<context>
    <name>ChassisStrip</name>
    <message>
        <source>电源%1</source>
        <translation>Power%1</translation>
    </message>
    <message>
        <source>ETHERNET</source>
        <translation>ETHERNET</translation>
    </message>
    <message>
        <source>USB1</source>
        <translation>USB1</translation>
    </message>
    <message>
        <source>USB2</source>
        <translation>USB2</translation>
    </message>
</context>
<context>
    <name>ConfigurationWin</name>
    <message>
        <source>主界面</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>网络通讯</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>固件版本</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>屏幕控制</source>
        <translation>Screen</translation>
    </message>
</context>
<context>
    <name>ConfigureAdvanceBaseWin</name>
    <message>
        <source>返回主界面时长：</source>
        <translation>Return to Home:</translation>
    </message>
    <message>
        <source>永不</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>液晶屏亮度调节：</source>
        <translation>LCD Brightness:</translation>
    </message>
    <message>
        <source>熄屏：</source>
        <translation>Screen Timeout</translation>
    </message>
</context>
<context>
    <name>ConfigureAdvanceWin</name>
    <message>
        <source>基本设置</source>
        <translation>General</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Factory Reset</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>U盘载入/备份</source>
        <translation>USB</translation>
    </message>
</context>
<context>
    <name>ConfigureChoiceList</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ConfigureFactoryResetPage</name>
    <message>
        <source>保存用户数据</source>
        <translation>Keep User Data</translation>
    </message>
    <message>
        <source>全部重置</source>
        <translation>Reset All</translation>
    </message>
    <message>
        <source>用户数据包括：通讯设置、EDID、BKG、用户信息、语言</source>
        <translation>Communication settings, OSD/BKG files, presets,
user information, language</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>ConfigureFirewareVersionWin</name>
    <message>
        <source>常规</source>
        <translation>General</translation>
    </message>
    <message>
        <source>输入子卡</source>
        <translation>Input Card</translation>
    </message>
    <message>
        <source>输出子卡</source>
        <translation>Output Card</translation>
    </message>
    <message>
        <source>主控卡：</source>
        <translation>Control Card:</translation>
    </message>
    <message>
        <source>预监卡：</source>
        <translation>MVR Card:</translation>
    </message>
    <message>
        <source>输入卡槽</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>输出卡槽</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>： </source>
        <translation>: </translation>
    </message>
</context>
<context>
    <name>ConfigureNetSubWin</name>
    <message>
        <source>IP设置</source>
        <translation>IP Settings</translation>
    </message>
    <message>
        <source>串口设置</source>
        <translation>Serial Port</translation>
    </message>
    <message>
        <source>网络模式：</source>
        <translation>Mode: </translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>IP地址：</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <source>子网掩码：</source>
        <translation>Subnet Mask:</translation>
    </message>
    <message>
        <source>网关：</source>
        <translation>Gateway:</translation>
    </message>
    <message>
        <source>IP地址:</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>子网掩码:</source>
        <translation>Subnet Mask</translation>
    </message>
    <message>
        <source>网关:</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>IP地址不合规</source>
        <translation>Invalid IP address</translation>
    </message>
    <message>
        <source>子网掩码不合规</source>
        <translation>Invalid Subnet Mask</translation>
    </message>
    <message>
        <source>网关不合规</source>
        <translation>Invalid Gateway</translation>
    </message>
    <message>
        <source>串口选择：</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>波特率：</source>
        <translation>Baud Rate:</translation>
    </message>
    <message>
        <source>数据位：</source>
        <translation>Data Bits:</translation>
    </message>
    <message>
        <source>停止位：</source>
        <translation>Stop Bits:</translation>
    </message>
    <message>
        <source>校验位：</source>
        <translation>Parity:</translation>
    </message>
    <message>
        <source>等待时间(毫秒)：</source>
        <translation>Wait Time(ms):</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source> IP设置成功。</source>
        <translation>IP Settings successful</translation>
    </message>
    <message>
        <source> IP地址冲突，请重试。</source>
        <translation>IP address conflict, please try again</translation>
    </message>
    <message>
        <source> IP设置失败。</source>
        <translation>IP Settings failed</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ConfigureScreenPanel</name>
    <message>
        <source>屏幕</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>环境</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>屏幕场景:</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>切换</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>轮巡中</source>
        <translation>Playing</translation>
    </message>
    <message>
        <source>暂无场景</source>
        <translation>No presets</translation>
    </message>
    <message>
        <source>屏幕设置:</source>
        <translation>Screen Settings</translation>
    </message>
    <message>
        <source>文字OSD开关:</source>
        <translation>OSD Text</translation>
    </message>
    <message>
        <source>图片OSD开关:</source>
        <translation>OSD Image</translation>
    </message>
    <message>
        <source>3D切换:</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>左眼优先</source>
        <translation>Left Eye</translation>
    </message>
    <message>
        <source>右眼优先</source>
        <translation>Right Eye</translation>
    </message>
    <message>
        <source>大屏亮度:</source>
        <translation>Screen Brightness</translation>
    </message>
    <message>
        <source>轮巡中无法设置</source>
        <translation>No settings allowed during playback</translation>
    </message>
    <message>
        <source>暂无指令</source>
        <translation>No commands</translation>
    </message>
</context>
<context>
    <name>ConfigureUpgradePage</name>
    <message>
        <source>请插入U盘</source>
        <translation>Please insert a USB flash drive</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>未检测到固件升级包</source>
        <translation>No firmware update package detected</translation>
    </message>
    <message>
        <source>正在准备升级包...</source>
        <translation>Preparing the update package…</translation>
    </message>
    <message>
        <source>固件升级失败</source>
        <translation>Failed to firmware update</translation>
    </message>
    <message>
        <source>请检测升级包，并尝试重新升级。</source>
        <translation>Please check the update package and
try to update again.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>设备将在</source>
        <translation>The device will automatically restart after </translation>
    </message>
    <message>
        <source>s后自动重启</source>
        <translation>s</translation>
    </message>
    <message>
        <source>固件升级成功</source>
        <translation>Firmware update successfully</translation>
    </message>
    <message>
        <source>立即重启</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>请重启</source>
        <translation>Please restart</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>固件升级包：</source>
        <translation>Firmware update package:</translation>
    </message>
</context>
<context>
    <name>ConfigureUsbTransferPage</name>
    <message>
        <source>请插入U盘</source>
        <translation>Please insert a USB flash drive</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>未检测到配置文件</source>
        <translation>No configuration file detected</translation>
    </message>
    <message>
        <source>载入中...</source>
        <translation>Importing…</translation>
    </message>
    <message>
        <source>备份中...</source>
        <translation>Exporting…</translation>
    </message>
    <message>
        <source>从U盘载入</source>
        <translation>USB Import</translation>
    </message>
    <message>
        <source>备份到U盘</source>
        <translation>USB Export</translation>
    </message>
    <message>
        <source>U盘列表：</source>
        <translation>U disk list:</translation>
    </message>
    <message>
        <source>载入文件：</source>
        <translation>Load file:</translation>
    </message>
    <message>
        <source>载入成功</source>
        <translation>Imported successfully</translation>
    </message>
    <message>
        <source>载入失败</source>
        <translation>Failed to import</translation>
    </message>
    <message>
        <source>失败原因：未知原因</source>
        <translation>Reason for failure: unknown reason</translation>
    </message>
    <message>
        <source>备份成功</source>
        <translation>Exported successfully</translation>
    </message>
    <message>
        <source>备份失败</source>
        <translation>Failed to export</translation>
    </message>
    <message>
        <source>失败原因：空间不足</source>
        <translation>Reason for failure: insufficient space</translation>
    </message>
    <message>
        <source>失败原因：文件已存在</source>
        <translation>Reason for failure: the file already exists</translation>
    </message>
</context>
<context>
    <name>DeviceInfoWin</name>
    <message>
        <source>主界面</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>当前槽位不支持该规格4K输入卡，请移至I-1至I-8槽位。</source>
        <translation>Current slot does not support this 4K input card. Insert the card into slots I-1 to I-8.</translation>
    </message>
    <message>
        <source>当前设备不支持该规格双4K输入卡。</source>
        <translation>Device does not support this dual 4K input card.</translation>
    </message>
</context>
<context>
    <name>DeviceStatusRow</name>
    <message>
        <source>设备温度：</source>
        <translation>Temperature:</translation>
    </message>
    <message>
        <source>风扇转速：</source>
        <translation>Fan:</translation>
    </message>
    <message>
        <source>电源电压：</source>
        <translation>Voltage:</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>异常</source>
        <translation>Abnormal</translation>
    </message>
</context>
<context>
    <name>DeviceWindow</name>
    <message>
        <source>风扇转速：</source>
        <translation>Fan:</translation>
    </message>
    <message>
        <source>电源电压：</source>
        <translation>Voltage:</translation>
    </message>
    <message>
        <source>设备温度：</source>
        <translation>Temperature:</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>异常</source>
        <translation>Abnormal</translation>
    </message>
    <message>
        <source>当前设备不支持该规格双4K输入卡。</source>
        <translation>Device does not support this dual 4K input card.</translation>
    </message>
</context>
<context>
    <name>FiberLinkPanel</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>升级光电转换器设备至最新版本增加抗扰能力，
    否则需要关闭光口增强模式后继续使用</source>
        <translation>Please update the fiber converter to the latest version to improve
 the anti-interference capacity, otherwise you need to disable
 the OPT enhanced mode before using the fiber converter.</translation>
    </message>
</context>
<context>
    <name>FloatingContainer</name>
    <message>
        <source>是否恢复出厂设置？</source>
        <translation>Are you sure you want to reset to factory settings?</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
</context>
<context>
    <name>LanguageWin</name>
    <message>
        <source>主界面</source>
        <translation>Main</translation>
    </message>
</context>
<context>
    <name>MVRWin</name>
    <message>
        <source>主界面</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>预监卡不在线</source>
        <translation>MVR Card is offline</translation>
    </message>
</context>
<context>
    <name>MainWin</name>
    <message>
        <source>设备</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>预监</source>
        <translation>Multiviewer</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About Us</translation>
    </message>
</context>
<context>
    <name>NetAddrPanel</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>NotificationPanel</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>NumberInputPanel</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ProcessingPanel</name>
    <message>
        <source>载入中...</source>
        <translation>Importing…</translation>
    </message>
</context>
<context>
    <name>ProgressBarPanel</name>
    <message>
        <source>固件升级中...</source>
        <translation>Firmware upgrade ...</translation>
    </message>
</context>
<context>
    <name>ShowPresetPanel</name>
    <message>
        <source>场景切换成功</source>
        <translation>Preset switched successfully.</translation>
    </message>
</context>
<context>
    <name>ShutdownQueryPanel</name>
    <message>
        <source>您确定现在将设备关闭吗？</source>
        <translation>Are you sure you want to shut down the device?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SingleSlotForm</name>
    <message>
        <source>IN</source>
        <translation>IN</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>OUT</translation>
    </message>
    <message>
        <source>MVR</source>
        <translation>MVR</translation>
    </message>
</context>
<context>
    <name>SlotPanelView</name>
    <message>
        <source>IN</source>
        <translation>IN</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>OUT</translation>
    </message>
    <message>
        <source>MVR</source>
        <translation>MVR</translation>
    </message>
</context>
<context>
    <name>WebLockPanel</name>
    <message>
        <source>屏幕已锁定</source>
        <translation>Screen locked</translation>
    </message>
    <message>
        <source>请在web界面解锁</source>
        <translation>Unlock on Web</translation>
    </message>
</context>
<context>
    <name>XButton</name>
    <message>
        <source>返回</source>
        <translation>Return</translation>
    </message>
</context>
</TS>
