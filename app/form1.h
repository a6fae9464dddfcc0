// SPDX-License-Identifier: MIT
#pragma once
// Form1: the one window's state and behaviour, free of any toolkit. It owns the
// observation state and every handler; it talks to the window only through Vista.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/controllo_orario/controllo_orario.h"
#include "app/controllo_orario/dati_controllo.h"
#include "app/fuso_orologio.h"
#include "app/lingua.h"
#include "app/orologio.h"
#include "app/testi.h"
#include "app/testi_polo.h"
#include "app/vista.h"
#include "astro/crepuscolo.h"
#include "astro/istante_civile.h"
#include "astro/luogo_apparente.h"
#include "astro/luogo_osservato.h"
#include "astro/luogo_polare.h"
#include "display/geometria.h"
#include "display/schema_reticolo.h"
#include "display/traccia.h"
#include "entry/passi.h"

namespace quorvane {

// A time zone the form takes on in place of the start-up's: the clock its
// date and time fields read, its rules for the zone field and the steps, the
// rules the check of time and place reads, and the principal city the
// longitude is checked against. The pointers may share one owner.
struct ZonaOrologio {
    std::string nome;  // IANA: "Australia/Sydney"
    std::shared_ptr<const Orologio> orologio;
    std::shared_ptr<const FusoOrologio> fuso;
    std::shared_ptr<const RegoleOrologio> regole;
    std::optional<DatiControllo::CittaFuso> citta_fuso;
};

// A city chosen in the window, with all it brings as --city gives it.
struct CittaScelta {
    std::string nome;         // "Sydney": Label30's "Sydney (dalla città)"
    std::string longitudine;  // for Text8, as testo_longitudine writes it
    double latitudine = 0;    // degrees, north positive
    // Its zone's clock and rules; none when the city names no zone the
    // program can open, and the zone then stays as it was.
    std::shared_ptr<const ZonaOrologio> zona;
    // With --pole auto: the pole of the city's hemisphere and Label31's
    // caption that says why ("σ Ottante: Sydney è a sud dell'equatore").
    Polo polo = Polo::nord;
    std::string perche_polo;
};

// What the start-up puts into the window before its first recompute. The
// defaults are the window's own: longitude and zone "0", solar time, upright.
struct ImpostazioniAvvio {
    std::string longitudine = "0";  // the text for Text8
    std::string fuso = "0";         // the text for Text9
    bool legale = false;            // the clock shows legal time: "Ora Legale"
    Visione visione = Visione::Radrizzata;
    // When set, the zone and the legal setting come from the clock's time
    // zone each time the clock is read, at start-up and on "adesso", in place
    // of fuso and legale; and after each step and auto-run tick, for the
    // instant the step reaches. A date or time typed by hand keeps the zone
    // and the time base shown until then.
    const FusoOrologio* fuso_orologio = nullptr;
    // Polaris's apparent place of date (ERFA) in place of the method's mean
    // place, for the star and the six readouts; Label25 under the reticle says
    // so. Off: the window computes and shows the method alone.
    bool luogo_apparente = false;
    // The zone's principal city whose longitude is longitudine, as tzdata
    // spells it ("New York"): Label30 above Text8 names it until a longitude
    // is typed. Empty: the longitude is the user's, and no caption.
    std::string citta_longitudine = {};
    bool longitudine_dalla_citta = false;  // citta_longitudine is --city's: "Milan (dalla città)"
    // With --pole auto: the star and why, for Label31 when it has no GPS
    // caption; a city chosen later brings its own pole and caption.
    bool polo_automatico = false;
    std::string perche_polo = {};
    // With an observer (--latitude; it brings luogo_apparente): the star where
    // a polar scope aligned on the refracted pole shows it, at the hour angle
    // of its observed place about the true pole; the readouts keep the
    // apparent place. Label25 says so, or, with the star below the horizon,
    // that no star is drawn.
    std::optional<Osservatore> osservatore = std::nullopt;
    // --dial: Label26 below the reticle gives the star's clock reading and
    // hour angle at every recompute, empty while no star is drawn.
    bool lettura_quadrante = false;
    // --reticle: the etched pattern the star is drawn on, to scale, with the
    // reading against its marks in Label26 and in the picture's description.
    Reticolo reticolo = Reticolo::semplice;
    // Why --gps gave no place ("GPS: nessun fix entro 5 s"), for Label31;
    // empty: no such caption.
    std::string senza_gps = {};
    // The pole looked at. The south computes sigma Octantis, mirrors the
    // picture left to right and names the south pole and its star in the
    // captions, the readouts' labels and the descriptions.
    Polo polo = Polo::nord;
    // --live: the window starts in live mode (see Form1::commuta_tempo_reale).
    bool tempo_reale = false;
    // --track: the window starts with tonight's track (see Form1::commuta_traccia).
    bool traccia = false;
    // The latitude of the place in force, for the track's twilight, in
    // polo_automatico's order (the observer's, the city's, the zone's
    // principal city's); none: no track, and Label34 says why.
    std::optional<double> latitudine_traccia = std::nullopt;

    // The check of time and place at every recompute, its warnings in Label33.
    // The rules of the clock's own zone (the system's, or --tz's); none: the
    // zone and the legal setting go unchecked, and so do the changes ahead.
    std::shared_ptr<const RegoleOrologio> regole_orologio = nullptr;
    // With fuso_orologio: its zone's principal city, which the longitude is
    // checked against; none: the zone's meridian.
    std::optional<DatiControllo::CittaFuso> citta_fuso = std::nullopt;
    // The system clock's state, read at each check of an instant that is the
    // clock's own (live mode, --gps); empty: never read.
    std::function<StatoOrologio()> stato_orologio = {};
    // --gps: the instant shown is the clock's, and the fix's time less the
    // system clock's, seconds, when the fix told its time.
    bool gps = false;
    std::optional<double> scarto_gps_secondi = std::nullopt;
    // Where tzdata's leap-second list ends, for the apparent place; none: not known.
    std::optional<double> fine_secondi_intercalari_ut = std::nullopt;
};

// The captions the form writes are Italian source texts (app/testi.h): the
// window shows each in its language. Those with a part filled in are composed
// in the window's language, which the traduttore gives (by default as written).

// Label25's captions with luogo_apparente: the place shown, or why none is.
inline constexpr const char* didascalia_luogo_apparente =
    QUORVANE_TESTO("Quorvane", "Luogo apparente di data (IAU 2006/2000A)");
std::string didascalia_fuori_anni(const Traduttore& traduttore = senza_traduzione());
// Label25's captions with an observer: the star from the refracted pole at
// that latitude, or below the horizon there and not drawn.
std::string didascalia_polo_rifratto(double latitudine, const Traduttore& traduttore = senza_traduzione());
// Below the horizon the star is named by its pole: "Polare sotto l'orizzonte:
// nessuna stella", or "sigma Ottante sotto l'orizzonte: ...".
inline const char* didascalia_sotto_orizzonte(Polo polo = Polo::nord) { return testi_polo(polo).sotto_orizzonte; }

// Label21's captions, the time base.
inline constexpr const char* didascalia_ora_solare = QUORVANE_TESTO("Quorvane", "Ora Solare");
inline constexpr const char* didascalia_ora_legale = QUORVANE_TESTO("Quorvane", "Ora Legale");

// Label31's caption while the window is live.
inline constexpr const char* didascalia_tempo_reale = QUORVANE_TESTO("Quorvane", "in tempo reale");

// Label30's caption: "longitudine di Rome (dal fuso)".
std::string didascalia_longitudine_dal_fuso(const std::string& citta,
                                            const Traduttore& traduttore = senza_traduzione());
// Label30's caption with --city: "Milan (dalla città)".
std::string didascalia_longitudine_dalla_citta(const std::string& citta,
                                               const Traduttore& traduttore = senza_traduzione());

// Label34's captions with the track: its first and last instants on the
// user's clock, or why there is none.
std::string didascalia_traccia(const NotteCivile& notte, const TracciaImmagine& traccia,
                               const Traduttore& traduttore = senza_traduzione());
inline constexpr const char* didascalia_traccia_senza_buio =
    QUORVANE_TESTO("Quorvane", "Nessuna traccia: crepuscolo civile tutta la notte");
inline constexpr const char* didascalia_traccia_senza_latitudine =
    QUORVANE_TESTO("Quorvane", "Nessuna traccia: nessuna latitudine nota");
inline constexpr const char* didascalia_traccia_fuori_anni =
    QUORVANE_TESTO("Quorvane", "Nessuna traccia: anno fuori dal 1800-2200");

// The step between the instants of the window's track, seconds.
inline constexpr double passo_traccia_secondi = 300;

// Ctrl+F's city search: what a screen reader says of its field.
inline constexpr const char* nome_cerca_citta = QUORVANE_TESTO("Quorvane", "Cerca una città");
inline constexpr const char* descrizione_cerca_citta =
    QUORVANE_TESTO("Quorvane", "Scrivi il nome di una città, scegline una dall'elenco; Esc chiude");

// The place, the time base and the view as the window shows them now: what
// the preferences keep of the form.
struct LuogoMostrato {
    std::string longitudine;  // Text8 as it stands
    std::string fuso;         // Text9 as it stands
    bool legale = false;      // "Ora Legale"
    Visione visione = Visione::Radrizzata;
    // Text8 still holds the zone's city's longitude, untouched: the zone gives it again.
    bool longitudine_dal_fuso = false;
    bool tempo_reale = false;                // live mode, as it stands
    Reticolo reticolo = Reticolo::semplice;  // the etched pattern drawn
    bool traccia = false;                    // tonight's track shown
};

// What the window shows, as typed values: the fields and the options only
// display and edit it. Each field's change reads its text into it, after the
// field's check; a step changes the instant and writes the six fields once.
struct StatoForm {
    IstanteCivile istante;  // Text1..Text6 through valore_campo: an empty field is 0
    LuogoOrario luogo;      // Text8, Text9 through valore_campo, and the time base
    Visione visione = Visione::Radrizzata;
    Polo polo = Polo::nord;
    Geometria geometria;      // the reticle: its centre fixed at start-up, its radius at every redraw
    LetturaOrologio lettura;  // the clock texts of the last reading: "9.05.03" and "15/06/2000"
    PostoPolare stella;       // the pole's star as the last recompute placed it
    // The rest of the place, as the start-up fixes it and a city chosen
    // later changes it: the zone's rules that give the zone field and the
    // time base (none: they are the user's), and with --latitude the
    // observer's latitude and air.
    const FusoOrologio* regole_fuso = nullptr;
    std::optional<Osservatore> osservatore = std::nullopt;
    // The zone of a city chosen in the window, which owns the clock and the
    // rules in force from then on (regole_fuso among them); none: the start-up's.
    std::shared_ptr<const ZonaOrologio> zona_scelta = nullptr;
    // The star's apparent place of date in place of the method's mean place.
    bool luogo_apparente = false;
    // With the track shown: tonight at the place in force (none without a
    // latitude), and the star's track over it, at the clock's whole
    // passo_traccia_secondi from the first after the end of civil twilight
    // to the last before the morning's begins (in polar night, mean noon to
    // noon); no track without dark.
    std::optional<NotteCivile> notte;
    std::optional<TracciaImmagine> traccia;
};

// Tonight's track for the state's instant and place: the night of
// notte_civile at the latitude, and the star at each instant as calcola
// places it, marked at each whole hour of the user's clock; the clock's
// offset at each instant from the zone's rules when they are given (regole),
// else the state's zone and time base.
TracciaImmagine traccia_della_notte(const StatoForm& stato, const NotteCivile& notte,
                                    const RegoleOrologio* regole = nullptr);

// One recompute: no field, no widget, no shared working slots.
struct Risultato {
    Astronomia astronomia;  // the method
    // With luogo_apparente: the apparent place, none for a year outside its range.
    std::optional<LuogoApparente> apparente;
    // With an observer too: the observed place from the refracted pole.
    std::optional<LuogoOsservato> osservato;
    PostoPolare stella;  // the place the readouts show and the hour angle of the method or apparent place
    // The hour angle the star is drawn at; none below the horizon.
    std::optional<double> angolo;
};

// The recompute as a pure function of what the window shows.
Risultato calcola(const StatoForm& stato);

class Form1 {
public:
    Form1(Vista& vista, const Orologio& orologio);

    // For the next Form_Load; the window's own start-up when never called.
    void imposta_avvio(ImpostazioniAvvio avvio);

    LuogoMostrato luogo_mostrato() const;

    const StatoForm& stato() const { return s_; }

    // Events of the window.
    void Form_Load();
    void Form_DblClick();
    void cambio(Campo campo);               // a field's Change
    void perdita_fuoco(Campo campo);        // a field's LostFocus
    void clic(std::string_view controllo);  // Click of a button or an option, by objectName
    void timer(int n);                      // Timer event of Timer1..Timer6

    // Live mode: at each turn of the clock's second, the clock into the date
    // and time fields as "adesso" reads it, and the recompute; Label31 says
    // so. Ctrl+L switches it; a step, an auto-run, "imposta" and any typing
    // into a date or time field end it. Entering it stops a running auto-run
    // and reads the clock at once.
    void commuta_tempo_reale();
    bool in_tempo_reale() const { return tempo_reale_; }
    // The live wake-up: reads the clock, shows it when its second has turned
    // since the reading shown, and sets the next wake-up for the clock's next
    // second. A wake-up that comes late shows the clock as it is then: the
    // skipped seconds are never shown one by one.
    void sveglia();

    // Procedures.
    // The bare reticle and empty readouts, round the reticle's centre; takes
    // the radius from the window's height.
    void pulisci();
    // The clock into the state's instant and the six fields.
    void leggi_orologio();
    // The whole recompute: pulisci, calcola of the state, the readouts, the star.
    void calcola_posizione();
    // The next etched pattern in turn, and the recompute that draws it.
    void reticolo_seguente();
    // A city chosen in the window, as --city gives it, over whatever the
    // command line gave: its longitude in Text8 with Label30's "Milan (dalla
    // città)", which a typed longitude takes away as the zone's; with the
    // apparent place, its latitude for the refracted pole; its zone's clock
    // and rules from then on, for the fields, the steps, "adesso", live mode
    // and the check; with --pole auto, its hemisphere. The date and time
    // shown stay as they read, the instant planned now at the city: the zone
    // field and the time base become the city's zone's for that clock time
    // (a time its clock skips moves on by the skip). In live mode the fields
    // show the city's clock at once. Recomputes.
    void scegli_citta(const CittaScelta& citta);
    Reticolo reticolo() const { return avvio_.reticolo; }
    // Tonight's track, drawn under the star and recomputed with the instant,
    // the place and the zone; Label34 names its first and last instants, or
    // says why there is none. Ctrl+T switches it.
    void commuta_traccia();
    bool con_traccia() const { return traccia_; }
    // The track as the reticle now shows it; none while it shows none.
    const TracciaImmagine* traccia_sul_reticolo() const { return traccia_disegnata_ ? &*s_.traccia : nullptr; }

private:
    // The star on an etched pattern at its distance and hour angle, its
    // companions beside it, and the reading in words.
    void disegna_nello_schema(const Risultato& risultato);
    void adesso();               // "adesso"
    void commuta_base_oraria();  // solar / legal time
    void svuota_data_ora();      // "imposta"
    // Label21 and the state's time base for solar or legal time, without a recompute.
    void imposta_base_oraria(bool legale);
    // Label25's caption for the apparent or the observed place.
    void mostra_luogo_apparente(const Risultato& r);
    // A field's text into the state, as valore_campo reads it.
    void leggi_campo(Campo campo);
    // The check of time and place for the instant and place shown, into
    // Label33. Its warnings stay while the fields are typed into, until the
    // next recompute or "imposta": cleared and written again at every
    // clearing of the reticle, a screen reader would hear them every second.
    void controlla_istante(const std::optional<LuogoApparente>& apparente,
                           const std::optional<LuogoOsservato>& osservato);
    // The night and the track for the instant shown, into the state, and Label34.
    void aggiorna_traccia();
    // The pole's captions and descriptions where they differ from the table's.
    void mostra_polo();
    // Another pole: its captions, and the table's own where the one left had its own.
    void cambia_polo(Polo polo);
    // The clock the date and time fields read: the chosen city's zone's, else the start-up's.
    const Orologio& orologio() const { return s_.zona_scelta ? *s_.zona_scelta->orologio : orologio_; }
    // A clock reading into the fields, the zone and the time base, as leggi_orologio.
    void mostra_lettura(const LetturaOrologio& lettura);
    void avvia_tempo_reale();
    void lascia_tempo_reale();
    // After a clock reading: the zone and the time base from the clock's zone, if it has one.
    void fuso_dall_orologio(const LetturaOrologio& lettura);
    // One step of a button or a tick, and the recompute.
    void passo(Unita unita, double quantita, Riporto riporto);
    // Text9 and the time base as the zone's rules give them.
    void mostra_fuso(const FusoOrario& fuso);
    // The instant into the state and the six fields.
    void mostra_istante(const IstanteOrologio& istante);

    Vista& vista_;
    const Orologio& orologio_;
    ImpostazioniAvvio avvio_;
    StatoForm s_;
    bool longitudine_dal_fuso_ = false;  // Text8 shows the zone's city's longitude, and Label30 says so
    bool tempo_reale_ = false;
    bool traccia_ = false;
    bool traccia_disegnata_ = false;  // the reticle shows s_.traccia
    std::optional<double> latitudine_traccia_;
    // What the last track was computed from: the same night, place and zone give it again.
    struct ChiaveTraccia {
        double inizio = 0, fine = 0, longitudine = 0, fuso = 0, latitudine = 0;
        double latitudine_osservatore = -999;  // none: no observer
        bool legale = false, apparente = false;
        Polo polo = Polo::nord;
        bool operator==(const ChiaveTraccia&) const = default;
    };
    std::optional<ChiaveTraccia> chiave_traccia_;
    // Where and from when the night shown was searched for.
    struct CercaNotte {
        double ut = 0, longitudine = 0, latitudine = 0;
    };
    std::optional<CercaNotte> cerca_notte_;
    bool scrive_istante_ = false;  // the form itself is writing the date and time fields
    LetturaOrologio ultima_lettura_;
};

}  // namespace quorvane
