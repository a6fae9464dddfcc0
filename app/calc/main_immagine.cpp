// SPDX-License-Identifier: MIT
// quorvane-calc-immagine: the picture of quorvane-calc --png, drawn in a
// program of its own, which quorvane-calc runs with the request as its
// arguments (richiesta_immagine.h). It writes the PNG onto its standard
// output and nothing else anywhere: quorvane-calc puts the picture in its
// place, so that a drawing that is ended midway leaves nothing behind.
//
// Exit status: 0 the PNG is written; 1 the picture cannot be made, 2 the
// request is refused (another build's), each with one line on standard error.
#include <unistd.h>

#include <QGuiApplication>
#include <QTranslator>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/calc/documento_pdf.h"
#include "app/calc/immagine.h"
#include "app/salvataggio/png.h"
#include "app/salvataggio/scrittura_atomica.h"

int main(int argc, char** argv) {
    using namespace quorvane;
    auto letta = leggi_argomenti_immagine(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto* errore = std::get_if<std::string>(&letta)) {
        std::fprintf(stderr, "%s\n", errore->c_str());
        return 2;
    }
    RichiestaImmagine& richiesta = std::get<RichiestaImmagine>(letta);
    // A series' track comes on standard input.
    if (richiesta.traccia) {
        std::string testo;
        char blocco[1 << 16];
        for (std::size_t n; (n = std::fread(blocco, 1, sizeof blocco, stdin)) > 0;) testo.append(blocco, n);
        auto traccia = leggi_traccia(testo);
        if (!traccia) {
            std::fprintf(stderr, "the track on standard input is not one\n");
            return 2;
        }
        richiesta.traccia = std::move(*traccia);
    }
    // The track's labels are text, whose fonts Qt finds through an
    // application: one with no screen of its own.
    std::optional<QGuiApplication> applicazione;
    QTranslator traduzione;
    if (richiesta.traccia || richiesta.didascalia || richiesta.carta) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int quanti = 1;
        applicazione.emplace(quanti, argv);
    }
    // The caption's English, built in, as the window's.
    if (richiesta.didascalia == Lingua::inglese) {
        if (!traduzione.load(QStringLiteral(":/i18n/quorvane_en.qm"))) {
            std::fprintf(stderr, "this build has no English for the caption\n");
            return 1;
        }
        QCoreApplication::installTranslator(&traduzione);
    }
    // --pdf: the chart in place of the picture, whole on standard output.
    if (richiesta.carta) {
        const QByteArray pdf = disegna_pdf(richiesta);
        if (pdf.isEmpty()) {
            std::fprintf(stderr, "the chart cannot be made as PDF\n");
            return 1;
        }
        if (const auto errore =
                scrivi_tutto(STDOUT_FILENO, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())))) {
            std::fprintf(stderr, "%s\n", errore->c_str());
            return 1;
        }
        return 0;
    }
    QImage immagine = disegna_immagine(richiesta);
    for (const auto& [chiave, testo] : richiesta.testi)
        immagine.setText(QString::fromStdString(chiave), QString::fromStdString(testo));
    const auto codificata = codifica_png(immagine);
    if (const auto* errore = std::get_if<std::string>(&codificata)) {
        std::fprintf(stderr, "%s\n", errore->c_str());
        return 1;
    }
    const QByteArray& png = std::get<QByteArray>(codificata);
    if (const auto errore =
            scrivi_tutto(STDOUT_FILENO, std::string_view(png.constData(), static_cast<std::size_t>(png.size())))) {
        std::fprintf(stderr, "%s\n", errore->c_str());
        return 1;
    }
    return 0;
}
