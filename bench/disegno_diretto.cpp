// SPDX-License-Identifier: MIT
// quorvane-calc as it would be with its picture linked in: drawn in the
// program itself, as the picture program draws it. Built only to be measured
// against the program as it is (bench/calc_immagine.sh).
#include <QByteArray>
#include <ctime>

#include "app/calc/disegno_png.h"
#include "app/calc/immagine.h"
#include "app/calc/testi_png.h"
#include "app/riga_comando/citazione.h"
#include "app/salvataggio/dati_png.h"
#include "app/salvataggio/png.h"

namespace quorvane {

Disegno disegno_png(const Opzioni& opzioni) {
    return [&opzioni](const Calcolo& calcolo) -> EsitoEsecuzione {
        const std::string& file = *opzioni.png;
        const std::string dove = file == "-" ? std::string("standard output") : citato(file);
        const RichiestaImmagine richiesta = richiesta_immagine(calcolo, opzioni.comuni.visione, opzioni.larghezza_px,
                                                               opzioni.altezza_px, opzioni.comuni.notte);
        QImage immagine = disegna_immagine(richiesta);
        for (const auto& [chiave, testo] : testi_png(calcolo, campi_uscita(opzioni), richiesta, std::time(nullptr)))
            immagine.setText(QString::fromStdString(chiave), QString::fromStdString(testo));
        auto png = codifica_png(immagine);
        if (const auto* errore = std::get_if<std::string>(&png))
            return {1, "cannot write the picture to " + dove + ": " + *errore};
        const QByteArray& dati = std::get<QByteArray>(png);
        if (const auto errore =
                scrivi_dati_png(std::string_view(dati.constData(), static_cast<std::size_t>(dati.size())), file))
            return {1, "cannot write the picture to " + dove + ": " + *errore};
        return {};
    };
}

}  // namespace quorvane
