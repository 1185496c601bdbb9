#pragma once
// The pictures of the contest list. Every picture file the caption table names is built into the program;
// a file of the same name in the contest folder takes precedence.
#include <QImage>
#include <QString>

// The picture for a path as GetListeCaptionLinksImg gives it (folder + file name, or a bare file name): the
// file when it exists and can be read, else the built-in picture of that file name; a null image when the
// name is empty or unknown.
QImage contestBild(const QString& pfad);
// True when a built-in picture of that file name exists.
bool contestBildEingebaut(const QString& dateiName);
