#pragma once
// The picture beside a window's title, chosen from the title text.
#include <QString>

class QLabel;

// The picture name for an upper-cased title (empty when no rule matches). Every matching rule sets the picture,
// so the last match wins.
QString TitelBildName(const QString& titelGross);
// Copies the title's picture into the image control; a title without a rule leaves it unchanged.
void TitelBildZuCaption(QLabel* img, QLabel* img2, const QString& titelGross);
