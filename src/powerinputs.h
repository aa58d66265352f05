#ifndef POWERINPUTS_H
#define POWERINPUTS_H

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// The two inputs of the power watcher, read cheaply enough for a 10 ms poll:
// the power button's GPIO level and the device's power-state file. Both
// paths are fixed for the process's life and built once. The GPIO value
// stays open and is re-read in place; the power-state file, which its writer
// replaces rather than rewrites, is only read again when its identity, size
// or change times differ from the last look.
class PowerInputs
{
public:
    PowerInputs();
    ~PowerInputs();
    PowerInputs(const PowerInputs &) = delete;
    PowerInputs &operator=(const PowerInputs &) = delete;

    // 0 pressed, 1 released; 1 whenever the GPIO cannot be read. A file
    // that fails is opened afresh on the next call.
    int buttonLevel();
    // Asks the GPIO to report both edges through its value file; true when
    // its edge file exists and accepts "both". Never creates the file.
    bool enableButtonEdges();
    // The open GPIO value file, for a wait on its edges after buttonLevel()
    // has read it; -1 when it is not open.
    int buttonDescriptor() const;
    // True when the power-state file is not the one last looked at (or it
    // appeared or went away); the first call is always true.
    bool powerStateChanged();
    // The first line of the power-state file, trimmed; "on" when it does not
    // exist. An empty file (a writer between truncating and writing) keeps
    // the state read before it. Read again only after a change.
    QString powerState();

private:
    struct FileStamp {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
        bool operator==(const FileStamp &other) const;
    };
    static FileStamp stampOf(const QByteArray &nativePath);
    static int parseLevel(const char *text, const char *end);

    const QByteArray m_buttonPath;
    int m_buttonFd;
    const QByteArray m_powerStatePath;
    bool m_stampKnown;
    FileStamp m_stamp;
    bool m_stateKnown;
    FileStamp m_stateStamp;
    QString m_state;
};

#endif
