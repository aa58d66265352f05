#include "upgradefilenaming.h"

#include "qtlog2.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>

const QVector<UpgradeFileName_t> UpgradeFileNameCheckList = {
    {0x7B00, "FPGA", "3.0", " ", "FPGA_160T"},
    {0x7B03, "FPGA", "3.0", " ", "FPGA_160T"},
    {0x7B04, "FPGA", "3.0", " ", "FPGA_160T"},
    {0x7B07, "FPGA", "3.0", " ", "FPGA_160T"},
    {0x7B09, "FPGA", "3.0", " ", "FPGA_160T"},
    {0x7B49, "FPGA", "2.0", " ", "FPGA_1"},
    {0x7B40, "MCU", "4.0", " ", "MCU_1"},
    {0x7B40, "FPGA", "4.0", " ", "FPGA_1"},
    {0x7B41, "MCU", "4.0", " ", "MCU_1"},
    {0x7B41, "FPGA", "4.0", " ", "FPGA_1"},
    {0x7B11, "FPGA", "1.0", " ", "FPGA_B"},
    {0x7B0B, "FPGA", "1.0", " ", "FPGA_B"},
    {0x7B82, "FPGA", "3.0", " ", "FPGA_160T"},
    {0x7B80, "FPGA_A", "2.0", " ", "FPGA_A_1"},
    {0x7B80, "FPGA_B", "2.0", " ", "FPGA_B_1"},
    {0x7B47, "FPGA", " ", "HI3531", "FPGA"},
    {0x7B47, "FPGA", " ", "RK3566", "FPGA_RK"},
    {0x7B47, "MCU", " ", "HI3531", "MCU"},
    {0x7B47, "MCU", " ", "RK3566", "MCU_RK"},
    {0x7B05, "FPGA", "1.0", "HI3531", "FPGA"},
    {0x7B05, "FPGA", "1.0", "RK3566", "FPGA_RK"},
    {0x7B05, "MCU", "1.0", "HI3531", "MCU"},
    {0x7B05, "MCU", "1.0", "RK3566", "MCU_RK"},
};

namespace {

bool isBlank(const QString &text)
{
    return text.isEmpty() || text == QLatin1String(" ");
}

// The leading decimal number of a version text ("3.0", "4.0b"); 0 when there is none.
double versionNumber(const QString &text)
{
    static const QRegularExpression leadingNumber(QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)"));
    const QRegularExpressionMatch match = leadingNumber.match(text);
    if (!match.hasMatch())
        return 0.0;
    return QLocale::c().toDouble(match.captured(0).trimmed());
}

} // namespace

QString getUpgradeFileFolder(int modelId)
{
    static const QHash<int, QString> folders = {
        {0x7B00, "T_4xSLDVI_I"},
        {0x7B01, "T_4x3GSDI_I"},
        {0x7B02, "T_12GSDI_I"},
        {0x7B03, "T_HDMI20_DP12_I"},
        {0x7B04, "T_2xDP11_I"},
        {0x7B05, "T_2xRJ45_USB_I"},
        {0x7B07, "T_2xHDMI20_I"},
        {0x7B09, "T_2xHDMI20_2xDP12_I"},
        {0x7B0A, "T_4xHDBaseT_I"},
        {0x7B0B, "T_1xNDI_I"},
        {0x7B0C, "T_AUDIO_I"},
        {0x7B0E, "T_4xHDMI_AUDIO_I"},
        {0x7B0F, "T_2xHDMI2P0_2xDP12_AUDIO_I"},
        {0x7B10, "T_2xFiber_I"},
        {0x7B11, "T_1xST2110_I"},
        {0x9100, "VQ_4xHDMI_4xAudio_I"},
        {0x7B40, "T_4xDVI_O"},
        {0x7B41, "T_4xHDMI_O"},
        {0x7B46, "T_16xRJ_2xFib_O"},
        {0x7B47, "T_MVR"},
        {0x7B48, "T_20xRJ45_O"},
        {0x7B49, "T_2xHDMI20_O"},
        {0x7B4A, "T_4xFiber_O"},
        {0x7B4B, "T_4xRJ45_O"},
        {0x7B4C, "T_4x3GSDI_O"},
        {0x7B4D, "T_1x12GSDI_O"},
        {0x7B4E, "T_4xHDBaseT_O"},
        {0x7B80, "T_AUX_9U"},
        {0x7B81, "T_AUX_5U"},
        {0x7B82, "T_AUX_2U"},
        {0x7B83, "T_AUX_15U"},
        {0x7B84, "T_BACK_15U"},
        {0x7B85, "T_AUX_15U_PRO"},
        {0x7B86, "T_BACK_15U_PRO"},
        {0x750A, "T_Ctrl"},
        {0x750B, "T_Ctrl"},
        {0x750D, "T_Ctrl"},
        {0x750E, "T_Ctrl"},
        {0x7510, "T_Ctrl"},
    };
    const auto found = folders.constFind(modelId);
    if (found == folders.constEnd()) {
        LOG_ERROR("modelid unrecognized");
        return QString();
    }
    return found.value();
}

int getUpgradeFileCode(const QString &fileName)
{
    static const QHash<QString, int> codes = {
        {"MCU", 1},        {"MCU_A", 2},      {"MCU_1", 2},      {"MCU_RK", 2},     {"MCU_B", 3},
        {"Aux_MCU", 4},    {"FPGA", 7},       {"FPGA_RK", 7},    {"FPGA_A", 8},     {"FPGA_B", 9},
        {"AuxFPGA_A", 10}, {"AuxFPGA_B", 11}, {"FPGA_A_1", 12},  {"FPGA_B_1", 13},  {"FPGA_160T", 21},
        {"FPGA_1", 23},
    };
    return codes.value(fileName, 0);
}

QString getUpgradeFilePath(const QVector<UpgradeFileName_t> &rules, int modelId, const QString &reportedName,
                           const QString &hardwareVersion, const QString &chipType)
{
    QString result = reportedName;
    double best = 0.0;
    const double cardVersion = versionNumber(hardwareVersion);
    for (const UpgradeFileName_t &rule : rules) {
        if (rule.modelId != modelId || rule.originalName != reportedName)
            continue;
        if (isBlank(rule.chiptype) || isBlank(chipType)) {
            const double ruleVersion = versionNumber(rule.hardwareVer);
            if (ruleVersion <= cardVersion && cardVersion > best) {
                result = rule.ultimateName;
                best = ruleVersion;
            }
        } else if (rule.chiptype == chipType) {
            result = rule.ultimateName;
        }
    }
    return result;
}
