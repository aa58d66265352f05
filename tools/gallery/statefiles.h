#ifndef STATEFILES_H
#define STATEFILES_H

#include "gallerystate.h"

#include <QStringList>
#include <QVector>

class GalleryApi;
class QQmlEngine;

// The touch UI's states, one JavaScript file per screen group in the states
// folder (see README.md). Each file is loaded by a small QML driver that
// imports the product's singletons and the file, so a state reaches the
// screens only through what the screens themselves use.
namespace StateFiles {

// Every state of every *.js file (frame.js first, the others in name order;
// states in file order) that applies to the API's chassis and size and, when
// `only` is not empty, whose name is in it. False with the reason in *error
// when a file does not load or does not declare `var states = [...]`.
bool load(QQmlEngine *engine, GalleryApi *api, const QString &directory, const QStringList &only,
          QVector<GalleryState> *states, QString *error);

} // namespace StateFiles

#endif
