// The named colours the window and its results column are drawn in.
#pragma once

#include <QColor>

inline const QColor clBlack(0, 0, 0);
inline const QColor clWhite(255, 255, 255);
inline const QColor clGray(128, 128, 128);
inline const QColor clNavy(0, 0, 128);
inline const QColor clTeal(0, 128, 128);
inline const QColor clOlive(128, 128, 0);
inline const QColor clYellow(255, 255, 0);
inline const QColor clAqua(0, 255, 255);
