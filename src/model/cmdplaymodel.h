#ifndef CMDPLAYMODEL_H
#define CMDPLAYMODEL_H

#include "basemodel.h"

// Runs a stored command (topic 1/66); what the Middleware reports for it is
// mirrored but not shown.
class CmdPlayModel : public BaseModel
{
    Q_OBJECT
public:
    static CmdPlayModel *getInstance();
    explicit CmdPlayModel(QObject *parent = nullptr);

    // Asks the Middleware to run the stored command; always 0.
    Q_INVOKABLE int play(int cmdId);
};

#endif
