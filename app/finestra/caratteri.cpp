// SPDX-License-Identifier: MIT
#include "app/finestra/caratteri.h"

#include <fontconfig/fontconfig.h>

#include <QString>
#include <cmath>
#include <cstdlib>

namespace quorvane {

namespace {

// Debian's font folders (fonts-liberation, fonts-dejavu-core), and the
// system's rules that decide how glyphs are rendered, not which fonts exist.
constexpr const char* configurazione = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/liberation</dir>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d/10-hinting-slight.conf</include>
  <include ignore_missing="yes">/etc/fonts/conf.d/10-scale-bitmap-fonts.conf</include>
  <include ignore_missing="yes">/etc/fonts/conf.d/10-yes-antialias.conf</include>
  <include ignore_missing="yes">/etc/fonts/conf.d/11-lcdfilter-default.conf</include>
  <include ignore_missing="yes">/etc/fonts/conf.d/30-metric-aliases.conf</include>
  <include ignore_missing="yes">/etc/fonts/conf.d/50-user.conf</include>
  <include ignore_missing="yes">/etc/fonts/conf.d/51-local.conf</include>
  <include ignore_missing="yes">/etc/fonts/conf.d/90-synthetic.conf</include>
</fontconfig>
)";

// The design's two families, each regular and bold, among the fonts found.
bool ha_caratteri_progetto(FcConfig* config) {
    int trovati = 0;
    for (const char* famiglia : {"Liberation Serif", "Liberation Sans"}) {
        for (const int peso : {FC_WEIGHT_REGULAR, FC_WEIGHT_BOLD}) {
            // The argument list is variadic, so its end marker must have a pointer's type, hence
            // the cast of nullptr.
            FcPattern* modello = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, famiglia, FC_WEIGHT, FcTypeInteger,
                                                peso, static_cast<char*>(nullptr));
            FcObjectSet* campi = FcObjectSetBuild(FC_FAMILY, static_cast<char*>(nullptr));
            // The candidate configuration is passed explicitly because it is not the current one
            // yet. The caller owns the list, the pattern and the object set, so all three are
            // released on every turn.
            FcFontSet* insieme = FcFontList(config, modello, campi);
            if (insieme && insieme->nfont > 0) ++trovati;
            if (insieme) FcFontSetDestroy(insieme);
            FcObjectSetDestroy(campi);
            FcPatternDestroy(modello);
        }
    }
    // Two families by two weights make 4. A pair counts once however many files match it, so extra
    // regular faces cannot make up for a missing bold.
    return trovati == 4;
}

}  // namespace

bool limita_caratteri_fontconfig() {
    // A variable that is set, even to an empty value, leaves the choice of configuration to the
    // environment.
    if (std::getenv("FONTCONFIG_FILE") || std::getenv("FONTCONFIG_PATH")) return false;
    FcConfig* config = FcConfigCreate();
    if (!config) return false;
    // The order matters: the fonts can be listed only once they are built, and the configuration
    // becomes current last, so a failure at any earlier step leaves fontconfig's own in use.
    const bool pronta =
        FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(configurazione), FcFalse) &&
        FcConfigBuildFonts(config) && ha_caratteri_progetto(config) && FcConfigSetCurrent(config);
    // The current configuration holds its own reference.
    FcConfigDestroy(config);
    return pronta;
}

void registra_sostituzioni_caratteri() {
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

// A point is 1/72 inch, taken at 96 pixels per inch and rounded to the nearest pixel: 12 points
// give 16, 10 points give 13.
int pixel_carattere(const Carattere& carattere) { return static_cast<int>(std::lround(carattere.punti * 96 / 72)); }

QFont carattere_qt(const Carattere& carattere, const ScalaProgetto& scala) {
    // The length is passed along with the data, so the family's name needs no terminating null.
    QFont font(QString::fromUtf8(carattere.famiglia.data(), static_cast<qsizetype>(carattere.famiglia.size())));
    // Sized in pixels, not points, so that the screen's DPI does not scale the text a second time;
    // the design size is rounded to whole pixels before scala is applied.
    font.setPixelSize(scala.pixel(pixel_carattere(carattere)));
    font.setBold(carattere.grassetto);
    return font;
}

}  // namespace quorvane
