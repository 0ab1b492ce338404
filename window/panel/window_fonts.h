// The fonts of the window. It names the faces it was designed with; these are
// rarely installed, so each is mapped to an installed family that looks alike
// and has the glyphs the window draws.
#pragma once

#include <QFont>
#include <QString>

// The faces the window names: a Japanese Mincho, a proportional Japanese
// Gothic and a serif Latin face.
inline constexpr const char* MinchoFace = "ＭＳ 明朝";
inline constexpr const char* PGothicFace = "ＭＳ Ｐゴシック";
inline constexpr const char* SerifFace = "Times New Roman";

// The Debian package with the Japanese fonts the window is drawn with.
inline constexpr const char* JapaneseFontPackage = "fonts-ipafont";

// The installed family drawn for `face`: the first installed of the families
// that stand in for it, in order of likeness (the IPA fonts first, then the
// platform's own Japanese faces: MS Mincho, Yu Gothic UI, Meiryo, ... on
// Windows); for the Japanese faces then any installed font that has the
// Japanese glyphs. Empty when there is none.
QString InstalledFamily(const QString& face);

// Registers InstalledFamily of each of the three faces as its substitute.
// Where no installed font has the Japanese glyphs, the fonts the program ships
// are loaded first (the IPA fonts beside the executable on Windows; none
// elsewhere). Returns false when still none has them, so that the window's
// Japanese texts would show as boxes.
bool RegisterFontSubstitutes();

// A font of `face` at a character height in pixels, made from the face's
// substitute directly: Qt would otherwise first search every installed font
// for the face itself.
QFont WindowFont(const char* face, int pixelHeight, bool bold);
