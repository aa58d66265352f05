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
    const int screen = m_screenId;
    Arg2[1] = lowByte(screen);
    const QJsonObject state = BaseModel::readLowLevel();
    // The first state of a newly selected screen replaces the previous
    // screen's working copy here, on the worker thread, before any flush
    // queued behind this load can run; the queued revert then only notifies.
    if (!state.isEmpty() && _syncFlag && m_workingCopyScreen != screen) {
        setJson(state);
        m_workingCopyScreen = screen;
    }
    return state;
}

int ScreenSelectionModel::writeLowLevel(const QJsonObject &json)
{
    Arg2[1] = lowByte(m_workingCopyScreen);
    return BaseModel::writeLowLevel(json);
}
