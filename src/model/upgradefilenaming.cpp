/*
 * Three lookups for firmware packages: a card or controller id to its package folder, an image
 * name to the Middleware's numeric code, and a card's reported firmware name to the image name the
 * rule table picks for it. The folder and code tables are function-local statics built on first
 * use, and getUpgradeFilePath walks its rules in order, so where several rules fit, the table
 * order decides.
 */
#include "upgradefilenaming.h"

#include "devicestatus.h"
#include "qtlog2.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>

using namespace DeviceStatus;

namespace {
// Packages carry the firmware of the standard series, whose cards use the standard base.
int card(Card::Offset offset)
{
    return Card::id(offset, Card::kStandardBase);
}

bool isBlank(const QString &text)
{
    // The table writes open criteria as a single space, and cards may report an empty text; both
    // count as open.
    return text.isEmpty() || text == QLatin1String(" ");
}

// The leading decimal number of a version text ("3.0", "4.0b"); 0 when there is none.
double versionNumber(const QString &text)
{
    // Accepts leading spaces, a sign, and forms such as "3", "3." or ".5"; anything after the
    // number, as the "b" of "4.0b", is ignored.
    static const QRegularExpression leadingNumber(QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)"));
    const QRegularExpressionMatch match = leadingNumber.match(text);
    if (!match.hasMatch())
        return 0.0;
    // The C locale reads the dot as the decimal point whatever the system locale; trimmed drops
    // the spaces the pattern let in.
    return QLocale::c().toDouble(match.captured(0).trimmed());
}

} // namespace

// Rules only compete within one card and one reported name, so the OUTPUT_SLDVI "MCU" and "FPGA"
// rules never meet; MVR and INPUT_IPC choose by chip, the others by hardware version.
const QVector<UpgradeFileName_t> UpgradeFileNameCheckList = {
    {card(Card::INPUT_SLDVI), "FPGA", "3.0", " ", "FPGA_160T"},
    {card(Card::INPUT_HDMI2P0), "FPGA", "3.0", " ", "FPGA_160T"},
    {card(Card::INPUT_DP1P1), "FPGA", "3.0", " ", "FPGA_160T"},
    {card(Card::INPUT_DP1P2), "FPGA", "3.0", " ", "FPGA_160T"},
    {card(Card::INPUT_2xHDMI2P0_2xDP1P2), "FPGA", "3.0", " ", "FPGA_160T"},
    {card(Card::OUTPUT_HDMI2_0_COPY), "FPGA", "2.0", " ", "FPGA_1"},
    {card(Card::OUTPUT_SLDVI), "MCU", "4.0", " ", "MCU_1"},
    {card(Card::OUTPUT_SLDVI), "FPGA", "4.0", " ", "FPGA_1"},
    {card(Card::OUTPUT_HDMI1_3), "MCU", "4.0", " ", "MCU_1"},
    {card(Card::OUTPUT_HDMI1_3), "FPGA", "4.0", " ", "FPGA_1"},
    {card(Card::INPUT_ST2110), "FPGA", "1.0", " ", "FPGA_B"},
    {card(Card::INPUT_NDI), "FPGA", "1.0", " ", "FPGA_B"},
    {card(Card::AUX_2U), "FPGA", "3.0", " ", "FPGA_160T"},
    {card(Card::AUX_9U), "FPGA_A", "2.0", " ", "FPGA_A_1"},
    {card(Card::AUX_9U), "FPGA_B", "2.0", " ", "FPGA_B_1"},
    {card(Card::MVR), "FPGA", " ", "HI3531", "FPGA"},
    {card(Card::MVR), "FPGA", " ", "RK3566", "FPGA_RK"},
    {card(Card::MVR), "MCU", " ", "HI3531", "MCU"},
    {card(Card::MVR), "MCU", " ", "RK3566", "MCU_RK"},
    {card(Card::INPUT_IPC), "FPGA", "1.0", "HI3531", "FPGA"},
    {card(Card::INPUT_IPC), "FPGA", "1.0", "RK3566", "FPGA_RK"},
    {card(Card::INPUT_IPC), "MCU", "1.0", "HI3531", "MCU"},
    {card(Card::INPUT_IPC), "MCU", "1.0", "RK3566", "MCU_RK"},
};

QString getUpgradeFileFolder(int modelId)
{
    // Every controller shares the "T_Ctrl" folder; the INPUT_VQ_4xHDMI_4xAUDIO key is the enum
    // value itself, not a card() id.
    static const QHash<int, QString> folders = {
        {card(Card::INPUT_SLDVI), "T_4xSLDVI_I"},
        {card(Card::INPUT_3GSDI), "T_4x3GSDI_I"},
        {card(Card::INPUT_12GSDI), "T_12GSDI_I"},
        {card(Card::INPUT_HDMI2P0), "T_HDMI20_DP12_I"},
        {card(Card::INPUT_DP1P1), "T_2xDP11_I"},
        {card(Card::INPUT_IPC), "T_2xRJ45_USB_I"},
        {card(Card::INPUT_DP1P2), "T_2xHDMI20_I"},
        {card(Card::INPUT_2xHDMI2P0_2xDP1P2), "T_2xHDMI20_2xDP12_I"},
        {card(Card::INPUT_HDBASET), "T_4xHDBaseT_I"},
        {card(Card::INPUT_NDI), "T_1xNDI_I"},
        {card(Card::INPUT_AUDIO), "T_AUDIO_I"},
        {card(Card::INPUT_HDMI_AUDIO), "T_4xHDMI_AUDIO_I"},
        {card(Card::INPUT_2xHDMI2P0_2xDP12_AUDIO), "T_2xHDMI2P0_2xDP12_AUDIO_I"},
        {card(Card::INPUT_FIBER), "T_2xFiber_I"},
        {card(Card::INPUT_ST2110), "T_1xST2110_I"},
        {Card::INPUT_VQ_4xHDMI_4xAUDIO, "VQ_4xHDMI_4xAudio_I"},
        {card(Card::OUTPUT_SLDVI), "T_4xDVI_O"},
        {card(Card::OUTPUT_HDMI1_3), "T_4xHDMI_O"},
        {card(Card::OUTPUT_TWOINONE), "T_16xRJ_2xFib_O"},
        {card(Card::MVR), "T_MVR"},
        {card(Card::OUTPUT_TWOINONE20ETH), "T_20xRJ45_O"},
        {card(Card::OUTPUT_HDMI2_0_COPY), "T_2xHDMI20_O"},
        {card(Card::OUTPUT_FIBER), "T_4xFiber_O"},
        {card(Card::OUTPUT_4RJ45), "T_4xRJ45_O"},
        {card(Card::OUTPUT_3GSDI), "T_4x3GSDI_O"},
        {card(Card::OUTPUT_12GSDI), "T_1x12GSDI_O"},
        {card(Card::OUTPUT_HDBASET), "T_4xHDBaseT_O"},
        {card(Card::AUX_9U), "T_AUX_9U"},
        {card(Card::AUX_5U), "T_AUX_5U"},
        {card(Card::AUX_2U), "T_AUX_2U"},
        {card(Card::AUX_15U), "T_AUX_15U"},
        {card(Card::BACKBOARD_15U), "T_BACK_15U"},
        {card(Card::AUX_15U_PRO), "T_AUX_15U_PRO"},
        {card(Card::BACKBOARD_15U_PRO), "T_BACK_15U_PRO"},
        {Controller::T_9U, "T_Ctrl"},
        {Controller::T_5U, "T_Ctrl"},
        {Controller::T_2U, "T_Ctrl"},
        {Controller::T_15U, "T_Ctrl"},
        {Controller::T_15U_PRO, "T_Ctrl"},
    };
    const auto found = folders.constFind(modelId);
    if (found == folders.constEnd()) {
        LOG_ERROR("modelid unrecognized");
        // An empty name is returned rather than failing, so callers go on to their own lookup with
        // it.
        return QString();
    }
    return found.value();
}

int getUpgradeFileCode(const QString &fileName)
{
    // Several names share one code: "MCU_A", "MCU_1" and "MCU_RK" are all 2, "FPGA" and "FPGA_RK"
    // both 7.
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
    // Without a fitting rule the card's own name is the image name.
    QString result = reportedName;
    double best = 0.0;
    // A blank or non-numeric version reads as 0, and since best starts at 0, no version rule can
    // then match.
    const double cardVersion = versionNumber(hardwareVersion);
    for (const UpgradeFileName_t &rule : rules) {
        if (rule.modelId != modelId || rule.originalName != reportedName)
            continue;
        if (isBlank(rule.chiptype) || isBlank(chipType)) {
            const double ruleVersion = versionNumber(rule.hardwareVer);
            // Worked case: an OUTPUT_SLDVI card at "4.0" reporting "FPGA" meets the "4.0" rule;
            // 4.0 <= 4.0 and 4.0 > 0, so the result is "FPGA_1" and best becomes 4.0. At "3.5" the
            // rule's 4.0 exceeds the card and "FPGA" stays.
            if (ruleVersion <= cardVersion && cardVersion > best) {
                result = rule.ultimateName;
                best = ruleVersion;
            }
        } else if (rule.chiptype == chipType) {
            // A chip match overwrites any earlier result but leaves best untouched; an MVR
            // reporting "MCU" on "RK3566" gets "MCU_RK".
            result = rule.ultimateName;
        }
    }
    return result;
}
