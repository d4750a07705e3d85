#include "platform/graphics/font_resolver.h"

#include <algorithm>
#include <span>

#include <QFont>
#include <QHash>
#include <fontconfig/fontconfig.h>

#include "platform/errors.h"

namespace qv {
namespace {

/// A face name that reports use, and the families that serve it, best first, when it is not installed.
struct TStandIn {
    const char* Name;
    // Places that an entry does not use are null pointers. They turn into an empty family name,
    // under which the catalogue files nothing.
    std::array<const char*, 3> Families;
    bool Listed;  // offered in font lists
};

constexpr const char* kMing = "AR PL UMing CN";
constexpr const char* kKai = "AR PL KaitiM GB";
constexpr const char* kZenHei = "WenQuanYi Zen Hei";
constexpr const char* kMicroHei = "WenQuanYi Micro Hei";
constexpr const char* kSans = "Liberation Sans";
constexpr const char* kSerif = "Liberation Serif";
constexpr const char* kMono = "Liberation Mono";

constexpr TStandIn kStandIns[] = {
    {"宋体", {kMing}, true},
    {"黑体", {kZenHei, kMicroHei}, true},
    {"楷体", {kKai}, true},
    {"仿宋", {kMing}, true},
    {"微软雅黑", {kMicroHei, kZenHei}, true},
    {"Arial", {kSans}, true},
    {"Times New Roman", {kSerif}, true},
    {"Courier New", {kMono}, true},
    {"新宋体", {"宋体", kMing}, false},
    {"SimSun", {kMing}, false},
    {"NSimSun", {"宋体", kMing}, false},
    {"SimHei", {kZenHei, kMicroHei}, false},
    {"KaiTi", {kKai}, false},
    {"楷体_GB2312", {"楷体", kKai}, false},
    {"华文楷体", {"楷体", kKai}, false},
    {"FangSong", {kMing}, false},
    {"仿宋_GB2312", {"仿宋", kMing}, false},
    {"Microsoft YaHei", {kMicroHei, kZenHei}, false},
    {"Arial Narrow", {"Liberation Sans Narrow", "Arial", kSans}, false},
    {"Helvetica", {"Arial", kSans}, false},
    {"Times", {"Times New Roman", kSerif}, false},
    {"Courier", {"Courier New", kMono}, false},
};

/// For names without a stand-in: a Latin name most likely means a sans-serif face, any other a Chinese one.
constexpr const char* kDefaultLatinFamilies[] = {"Arial", kSans, "DejaVu Sans"};
// FaceForCharacter also goes through these, in this order, for characters that a face lacks.
constexpr const char* kFallbackFamilies[] = {"宋体", kMing, kZenHei, kMicroHei, kSans, "DejaVu Sans"};

QByteArray PatternText(const FcPattern* pattern, const char* property, int index = 0) {
    FcChar8* text = nullptr;
    // The text belongs to the pattern, and the result is a copy. A missing property or an index
    // past the last value gives an empty array, which ends the loop over the names in
    // TFontCatalog::Add.
    return FcPatternGetString(pattern, property, index, &text) == FcResultMatch ? reinterpret_cast<char*>(text) : "";
}

int PatternInteger(const FcPattern* pattern, const char* property, int otherwise) {
    int value = 0;
    return FcPatternGetInteger(pattern, property, 0, &value) == FcResultMatch ? value : otherwise;
}

/// An installed face, opened when it is first chosen.
class TInstalledFace {
public:
    // The pattern belongs to fontconfig's font set. The extra reference balances the one that the
    // deleter gives back.
    explicit TInstalledFace(FcPattern* pattern) : FPattern(pattern, FcPatternDestroy) { FcPatternReference(pattern); }

    QString Family(int index = 0) const { return QString::fromUtf8(PatternText(FPattern.get(), FC_FAMILY, index)); }

    // The answer comes from fontconfig's character set, so the search through the faces opens no
    // font files.
    bool Covers(char32_t character) const {
        FcCharSet* characters = nullptr;
        return FcPatternGetCharSet(FPattern.get(), FC_CHARSET, 0, &characters) == FcResultMatch &&
               FcCharSetHasChar(characters, character);
    }

    /// 0 for exactly the style; a wrong slant counts most, then a wrong width, then the weight.
    int Distance(bool bold, bool italic) const {
        const bool slanted = PatternInteger(FPattern.get(), FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN;
        const bool normalWidth = PatternInteger(FPattern.get(), FC_WIDTH, FC_WIDTH_NORMAL) == FC_WIDTH_NORMAL;
        const int weight = PatternInteger(FPattern.get(), FC_WEIGHT, FC_WEIGHT_REGULAR);
        // Weights differ by far less than 1000, so the three parts cannot outweigh each other. For
        // bold italic, a regular italic face (80 against 200, distance 120) beats a bold upright
        // one (2000).
        return (slanted != italic ? 2000 : 0) + (normalWidth ? 0 : 1000) +
               std::abs(weight - (bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR));
    }

    const TFontFace& Open() {
        if (!FFace) {
            // If opening throws, the pointer stays empty and the next call tries again. The face
            // has its own allocation, so its address does not change when the catalogue's vector
            // moves its elements.
            FFace = std::make_unique<TFontFace>(PatternText(FPattern.get(), FC_FILE),
                                                PatternInteger(FPattern.get(), FC_INDEX, 0), Family());
        }
        return *FFace;
    }

private:
    std::unique_ptr<FcPattern, void (*)(FcPattern*)> FPattern;
    std::unique_ptr<TFontFace> FFace;
};

/// The installed faces with TrueType outlines, the only kind that the PDF writer can embed.
class TFontCatalog {
public:
    TFontCatalog() {
        for (const FcSetName set : {FcSetSystem, FcSetApplication}) {
            if (const FcFontSet* fonts = FcConfigGetFonts(nullptr, set)) {
                for (FcPattern* pattern : std::span(fonts->fonts, fonts->nfont)) {
                    Add(pattern);
                }
            }
        }
    }

    std::span<TInstalledFace> Faces() { return FFaces; }
    bool Has(const QString& family) const { return FByFamily.contains(family.toCaseFolded()); }

    // Gives the face of one family that is nearest in style, the earliest on a tie, or null for an
    // unknown family. The pointer stays valid because faces are added only while the catalogue is
    // constructed.
    TInstalledFace* Find(const QString& family, bool bold, bool italic) {
        const QList<std::size_t> members = FByFamily.value(family.toCaseFolded());
        const auto best = std::ranges::min_element(
            members, {}, [&](std::size_t index) { return FFaces[index].Distance(bold, italic); });
        return best == members.end() ? nullptr : &FFaces[*best];
    }

    // The order of the families outranks the style: a regular face of the first family is taken
    // before a bold one of the second.
    TInstalledFace* FindFirst(std::span<const char* const> families, bool bold, bool italic) {
        for (const char* family : families) {
            if (TInstalledFace* face = Find(QString::fromUtf8(family), bold, italic)) {
                return face;
            }
        }
        return nullptr;
    }

private:
    void Add(FcPattern* pattern) {
        FcBool outline = FcFalse;
        FcPatternGetBool(pattern, FC_OUTLINE, 0, &outline);
        // An outline alone is not enough: fonts with another outline format, such as CFF, are left
        // out here.
        if (!outline || PatternText(pattern, FC_FONTFORMAT) != "TrueType") {
            return;
        }
        const TInstalledFace& face = FFaces.emplace_back(pattern);
        // A face can carry several family names, for example a Chinese and an English one, and is
        // filed under each.
        for (int i = 0; !face.Family(i).isEmpty(); ++i) {
            FByFamily[face.Family(i).toCaseFolded()].append(FFaces.size() - 1);
        }
    }

    std::vector<TInstalledFace> FFaces;
    // Holds indices, because pointers into the vector would break while it grows.
    QHash<QString, QList<std::size_t>> FByFamily;
};

TFontCatalog& Catalog() {
    // Built on first use and not refreshed: a font installed later is not seen by the running
    // process.
    static TFontCatalog catalog;
    return catalog;
}

TInstalledFace* FindNamed(QString name, bool bold, bool italic) {
    if (name.startsWith('@')) {  // the vertical-writing alias of a face
        name.remove(0, 1);
    }
    if (TInstalledFace* face = Catalog().Find(name, bold, italic)) {
        return face;
    }
    for (const TStandIn& standIn : kStandIns) {
        if (name.compare(QString::fromUtf8(standIn.Name), Qt::CaseInsensitive) == 0) {
            // Each name occurs once in the table, so the search ends here even when none of its
            // families is installed.
            return Catalog().FindFirst(standIn.Families, bold, italic);
        }
    }
    return nullptr;
}

bool IsLatinName(const QString& name) {
    // The test for an empty name is needed because all_of holds for an empty range; such a name
    // goes on to the general fallback list.
    return !name.isEmpty() && std::ranges::all_of(name, [](QChar letter) { return letter.unicode() < 0x80; });
}

}  // namespace

const TFontFace& ResolveFace(const QString& name, bool bold, bool italic) {
    TInstalledFace* face = FindNamed(name, bold, italic);
    if (!face && IsLatinName(name)) {
        face = Catalog().FindFirst(kDefaultLatinFamilies, bold, italic);
    }
    if (!face) {
        face = Catalog().FindFirst(kFallbackFamilies, bold, italic);
    }
    if (face) {
        return face->Open();
    }
    if (Catalog().Faces().empty()) {
        throw EError("系统中没有可用的TrueType字体");
    }
    // None of the known families is installed, so the first face of the catalogue serves, whatever
    // its style.
    return Catalog().Faces().front().Open();
}

const TFontFace& FaceForCharacter(const TFontFace& face, char32_t character) {
    if (face.GlyphIndex(character) != 0) {
        return face;
    }
    for (const char* family : kFallbackFamilies) {
        // The substitute is asked for in the style that the face really has, which may differ from
        // the style once requested.
        TInstalledFace* candidate = Catalog().Find(QString::fromUtf8(family), face.IsBold(), face.IsItalic());
        if (candidate && candidate->Covers(character)) {
            return candidate->Open();
        }
    }
    TInstalledFace* best = nullptr;
    for (TInstalledFace& candidate : Catalog().Faces()) {
        // The last search covers the whole catalogue and prefers the face nearest to regular
        // upright, whatever the style of the original; the first one wins a tie.
        if (candidate.Covers(character) && (!best || candidate.Distance(false, false) < best->Distance(false, false))) {
            best = &candidate;
        }
    }
    // When no installed face has the character, the original is returned and will show its glyph
    // for missing characters.
    return best ? best->Open() : face;
}

bool IsFaceAvailable(const QString& name) {
    return FindNamed(name, false, false) != nullptr;
}

QStringList AvailableFaceNames() {
    QStringList names;
    for (const TStandIn& standIn : kStandIns) {
        if (standIn.Listed) {
            names.append(QString::fromUtf8(standIn.Name));
        }
    }
    const qsizetype usual = names.size();
    for (const TInstalledFace& face : Catalog().Faces()) {
        names.append(face.Family());
    }
    // The usual names stay in front in table order; only the installed families behind them are
    // sorted. Removing duplicates keeps the first of each, so an installed Arial remains among the
    // usual names.
    std::sort(names.begin() + usual, names.end());
    names.removeDuplicates();
    return names;
}

QFont ToQFont(const TLogFont& font) {
    const std::shared_ptr<const TScaledFont> scaled = ResolveFont(font);
    QFont result;
    // The second family gives Qt a face for Chinese text when the first has none; if the first
    // covers it, both names are the same.
    result.setFamilies({scaled->Face().Family(), FaceForCharacter(scaled->Face(), U'中').Family()});
    // The resolved em size is used because the height in the logical font may be a line height or
    // 0.
    result.setPixelSize(scaled->EmSize());
    result.setBold(font.IsBold());
    result.setItalic(font.Italic != 0);
    result.setUnderline(font.Underline != 0);
    result.setStrikeOut(font.StrikeOut != 0);
    return result;
}

void RegisterFontSubstitutions() {
    for (const TStandIn& standIn : kStandIns) {
        const QString name = QString::fromUtf8(standIn.Name);
        if (Catalog().Has(name)) {
            continue;
        }
        if (const TInstalledFace* face = Catalog().FindFirst(standIn.Families, false, false)) {
            QFont::insertSubstitution(name, face->Family());
        }
    }
}

}  // namespace qv
