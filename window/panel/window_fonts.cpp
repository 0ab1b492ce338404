#include "window_fonts.h"

#include "platform.h"

#include <QFontDatabase>
#include <QRawFont>

#include <array>
#include <cstddef>
#include <initializer_list>

namespace {

// A character of every tide name; a font without it draws the column's
// largest text as boxes.
constexpr char32_t JapaneseProbe = U'潮';

using TFamilies = std::initializer_list<const char*>;

const TFamilies MinchoFamilies = {"IPAMincho", "IPAexMincho", "Noto Serif CJK JP", "TakaoMincho",
                                  "TakaoPMincho"};
const TFamilies PGothicFamilies = {"IPAPGothic", "IPAexGothic", "Noto Sans CJK JP", "TakaoPGothic",
                                   "VL PGothic", "IPAGothic",   "TakaoGothic",      "VL Gothic"};
const TFamilies SerifFamilies = {"Liberation Serif", "Tinos", "DejaVu Serif", "FreeSerif"};
const TFamilies NoFamilies = {};

QStringList NoSystemFamilies() {
    return {};
}

// A face the window names and the families that stand in for it: those that
// look alike, then the platform's own alike ones, then for a Japanese face
// the other Japanese ones, free and the platform's.
struct TFace {
    const char* Name;
    const TFamilies& Alike;
    QStringList (*SystemAlike)();
    const TFamilies& Others;
    QStringList (*SystemOthers)();
    bool Japanese;
};

const std::array<TFace, 3> Faces{{
    {MinchoFace, MinchoFamilies, SystemMinchoFamilies, PGothicFamilies, SystemGothicFamilies, true},
    {PGothicFace, PGothicFamilies, SystemGothicFamilies, MinchoFamilies, SystemMinchoFamilies,
     true},
    {SerifFace, SerifFamilies, NoSystemFamilies, NoFamilies, NoSystemFamilies, false},
}};

// Qt lists a family under its name in the user's language where the font
// has one ("IPA明朝" for IPAMincho under a Japanese locale), so a family
// missing from the list is looked for by the face Qt draws for its name.
bool Installed(const QString& family) {
    return QFontDatabase::hasFamily(family) ||
           QRawFont::fromFont(QFont(family)).familyName() == family;
}

QString FirstInstalled(const TFamilies& families) {
    for (const char* family : families) {
        const QString name = QString::fromUtf8(family);
        if (Installed(name)) {
            return name;
        }
    }
    return {};
}

QString FirstInstalled(const QStringList& families) {
    for (const QString& family : families) {
        if (Installed(family)) {
            return family;
        }
    }
    return {};
}

bool HasJapaneseGlyphs(const QString& family) {
    return QRawFont::fromFont(QFont(family), QFontDatabase::Japanese)
        .supportsCharacter(JapaneseProbe);
}

// Any installed family that draws Japanese, for systems with none of the
// named ones.
QString AnyJapaneseFamily() {
    for (const QString& family : QFontDatabase::families(QFontDatabase::Japanese)) {
        if (HasJapaneseGlyphs(family)) {
            return family;
        }
    }
    return {};
}

QString FamilyFor(const TFace& face) {
    QString family = FirstInstalled(face.Alike);
    if (family.isEmpty()) {
        family = FirstInstalled(face.SystemAlike());
    }
    if (family.isEmpty()) {
        family = FirstInstalled(face.Others);
    }
    if (family.isEmpty()) {
        family = FirstInstalled(face.SystemOthers());
    }
    if (family.isEmpty() && face.Japanese) {
        family = AnyJapaneseFamily();
    }
    return family;
}

const TFace* FindFace(const QString& name) {
    for (const TFace& face : Faces) {
        if (name == QString::fromUtf8(face.Name)) {
            return &face;
        }
    }
    return nullptr;
}

std::array<QString, Faces.size()> FamiliesForFaces() {
    std::array<QString, Faces.size()> families;
    for (std::size_t i = 0; i < Faces.size(); ++i) {
        families[i] = FamilyFor(Faces[i]);
    }
    return families;
}

// FamilyFor each face, in the order of Faces, looked up once. Where a
// Japanese face has no family, the fonts the program ships (where it ships
// any) are loaded and the faces looked up again.
const std::array<QString, Faces.size()>& Substitutes() {
    static const std::array<QString, Faces.size()> substitutes = [] {
        std::array<QString, Faces.size()> families = FamiliesForFaces();
        for (std::size_t i = 0; i < Faces.size(); ++i) {
            if (Faces[i].Japanese && families[i].isEmpty()) {
                return LoadBundledFonts() ? FamiliesForFaces() : families;
            }
        }
        return families;
    }();
    return substitutes;
}

} // namespace

QString InstalledFamily(const QString& face) {
    const TFace* known = FindFace(face);
    return known == nullptr ? QString() : FamilyFor(*known);
}

bool RegisterFontSubstitutes() {
    bool japanese = true;
    for (std::size_t i = 0; i < Faces.size(); ++i) {
        const QString& family = Substitutes()[i];
        if (!family.isEmpty()) {
            QFont::insertSubstitution(QString::fromUtf8(Faces[i].Name), family);
        } else if (Faces[i].Japanese) {
            japanese = false;
        }
    }
    return japanese;
}

QFont WindowFont(const char* face, int pixelHeight, bool bold) {
    const QString name = QString::fromUtf8(face);
    const TFace* known = FindFace(name);
    const QString family = known == nullptr
                               ? QString()
                               : Substitutes()[static_cast<std::size_t>(known - Faces.data())];
    QFont font(family.isEmpty() ? name : family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}
