#include "screenselectionmodel.h"

namespace {

unsigned char lowByte(int value)
{
    return static_cast<unsigned char>(value & 0xFF);
}

} // namespace

ScreenSelectionModel::ScreenSelectionModel(QObject *parent)
    : BaseModel(parent)
    , m_screenId(0)
    , m_workingCopyScreen(0)
    , m_readScreen(0)
{
}

int ScreenSelectionModel::screenId() const
{
    return m_screenId;
}

void ScreenSelectionModel::setScreenId(int id)
{
    const bool changed = m_screenId.exchange(id) != id;
    emit requestLoad();
    if (changed)
        emit screenIdChanged();
}

int ScreenSelectionModel::screenByte() const
{
    return lowByte(m_screenId);
}

QJsonObject ScreenSelectionModel::readLowLevel()
{
    m_readScreen = m_screenId;
    Arg2[1] = lowByte(m_readScreen);
    return BaseModel::readLowLevel();
}

bool ScreenSelectionModel::takesStoreStateAtOnce()
{
    // Also when the new screen's state equals the previous one's or is empty:
    // from here on the working copy belongs to the newly selected screen, and
    // the previous screen's unflushed edits are dropped, not sent to it.
    if (m_readScreen == m_workingCopyScreen)
        return false;
    m_workingCopyScreen = m_readScreen;
    return true;
}

int ScreenSelectionModel::writeLowLevel(const QJsonObject &json)
{
    Arg2[1] = lowByte(m_workingCopyScreen);
    return BaseModel::writeLowLevel(json);
}
