// SPDX-License-Identifier: MIT
#pragma once
// Form1 as a Qt window: builds its controls from the control table, shows
// what the form writes, each text in the language installed (traduzione.h),
// and forwards every event to it. The form holds the
// state and the behaviour; this class only shows and forwards.

#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "app/finestra/scala_progetto.h"
#include "app/finestra/traduzione.h"
#include "app/form1.h"
#include "app/orologio.h"
#include "app/preferenze/salva_preferenze.h"
#include "app/vista.h"
#include "display/notte.h"
#include "display/qt/superficie_immagine.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace quorvane {

// The most characters an entry field holds. Far beyond any number the fields
// take, and short enough that a paste costs nothing: a field that held a
// megabyte kept the program busy laying its text out while it had the focus.
// Longer typing or pasting is cut here, and the field's check then runs as usual.
inline constexpr int lunghezza_massima_campo = 64;

// How long the caption that says how Ctrl+S went stays shown.
inline constexpr int durata_avviso_preferenze_ms = 6000;

struct Controllo;
class OpzioneAvvolta;
class CercaCitta;

class Finestra : public QWidget, public Vista {
public:
    explicit Finestra(const Orologio& orologio, QWidget* genitore = nullptr);
    ~Finestra() override;

    // Start-up: the form's Load, then the focus on "ESCI". Call once the
    // window has its final size: the reticle centre is taken from it.
    void avvia();

    // The colours of the whole window: its design's, or night vision's dim
    // reds (Ctrl+N switches between them). A switch repaints what is shown in
    // the other colours and changes nothing else: no recompute, every field,
    // the view and any auto-run stay as they are.
    void imposta_tavolozza(Tavolozza tavolozza);
    Tavolozza tavolozza() const { return tavolozza_; }
    // The design's scale and margins on the client area as it is now.
    const ScalaProgetto& scala() const { return scala_; }

    // What Ctrl+S saves, and where; without it Ctrl+S does nothing. Each
    // save's outcome shows in a caption above the reticle (Label26), which a
    // screen reader hears, for durata_avviso_preferenze_ms.
    void imposta_preferenze(SalvataggioPreferenze salvataggio) { salvataggio_ = std::move(salvataggio); }

    // Ctrl+F: the field that finds a city, made at its first call and shown
    // over the top of the window; a city chosen there sets the place
    // (Form1::scegli_citta) and is what Ctrl+S keeps as `city`.
    void apri_cerca_citta();
    CercaCitta* cerca_citta() const { return cerca_; }

    Form1& form() { return form_; }
    const Form1& form() const { return form_; }

    // What esci() does. By default it flushes stdout and stderr and ends the
    // process at once, with status 0; tests record the call instead.
    void imposta_uscita(std::function<void()> uscita);

    // Campi
    std::string testo(Campo campo) const override;
    void imposta(Campo campo, const std::string& testo) override;
    // ComandiCorsa
    bool timer_attivo(int timer) const override;
    void avvia_timer(int timer) override;
    void ferma_timer(int timer) override;
    void abilita_pulsante(std::string_view nome, bool abilitato) override;
    // Sveglia
    void avvia_sveglia(int millisecondi) override;
    void ferma_sveglia() override;
    // Vista
    void imposta_didascalia(Etichetta etichetta, const std::string& testo) override;
    std::string didascalia(Etichetta etichetta) const override;
    bool opzione_selezionata(Visione opzione) const override;
    void seleziona_opzione(Visione opzione) override;
    Superficie& superficie() override;
    double larghezza_twips() const override;
    double altezza_twips() const override;
    void esci() override;
    void descrivi_immagine(const std::string& descrizione) override;
    void descrivi_controllo(std::string_view nome, const std::string& descrizione) override;
    const Traduttore& traduttore() const override { return traduttore_; }

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    // A control as its row gives it, one function for each kind; a line is
    // only kept, to be drawn over the retained picture.
    void crea_controllo(const Controllo& c);
    QLabel* crea_etichetta(const Controllo& c);
    QLineEdit* crea_campo();
    QPushButton* crea_pulsante(const Controllo& c);
    OpzioneAvvolta* crea_opzione(const Controllo& c);
    QLabel* crea_immagine();
    // What every kind shares: its name, what assistive technology reads, its colours.
    void vesti(const Controllo& c, QWidget* widget);
    // Once every control is built: the fields, the labels the form writes and
    // the view options by the enumerations the form names them with.
    void raccogli_per_enumerazione();
    // The widget built for the row, and the row a widget was built for, or nullptr.
    QWidget* widget_di(const Controllo* c) const;
    const Controllo* riga_di(const QWidget* w) const;
    // A label that only some start-ups build (Label25, Label26, Label30,
    // Label31), at its first caption, as the table's are, in the colours shown.
    void crea_facoltativa(const Controllo& c);
    void salva_preferenze();
    // A control in night vision's colours, its design colours kept for the way back.
    void in_notturna(QWidget* w);
    void disponi();
    void disponi_controllo(const Controllo& c, QWidget* widget);
    void aggiorna_logo();
    void ordina_tabulazione();
    void ordina_sovrapposizioni();
    void allinea_superficie();
    QTimer* timer_numero(int timer) const;
    // After the form has worked: the part of the picture it changed marked for
    // repainting; the controls mark their own.
    void ridisegna();

    std::array<QLineEdit*, 8> campi_{};  // in the order of Campo
    // In the order of Etichetta; Label25 and Label26 only with their options,
    // Label30 only with a longitude from the zone, Label31 only when --gps gave
    // no place, Label32 only once live, Label33 from the first warning on.
    std::array<QLabel*, std::size(tutte_le_etichette)> etichette_{};
    std::array<std::string, std::size(tutte_le_etichette)>
        sorgenti_{};                       // their captions as the form wrote them, untranslated
    QButtonGroup* visioni_ = nullptr;      // Option1..Option3, each by its Visione as id
    std::array<QTimer*, 6> timer_{};       // Timer1..Timer6
    QTimer* sveglia_ = nullptr;            // live mode's next second
    QPushButton* esci_ = nullptr;          // the button whose click ends the program
    std::vector<const Controllo*> linee_;  // drawn over the retained picture
    QLabel* logo_ = nullptr;               // Image1
    Tavolozza tavolozza_ = Tavolozza::progetto;
    std::vector<std::pair<QWidget*, QPalette>> tavolozze_progetto_;  // kept while night is shown
    std::vector<std::pair<const Controllo*, QWidget*>> widget_;      // every control but the lines, with its row
    ScalaProgetto scala_;
    bool disposta_ = false;  // laid out at scala_
    SuperficieImmagine superficie_;
    qreal rapporto_pixel_ = 1;
    // Painted once: before that, the whole window is to be painted anyway.
    bool dipinta_ = false;
    std::function<void()> uscita_;
    std::optional<SalvataggioPreferenze> salvataggio_;
    // The track's hour labels as last painted over the picture: labels that
    // change repaint the whole window, since they stand beyond what the
    // picture's changed part covers.
    std::vector<MarcaTraccia> etichette_traccia_;
    CercaCitta* cerca_ = nullptr;    // from the first Ctrl+F on
    QLabel* avviso_ = nullptr;       // Label26, from the first Ctrl+S on
    QTimer* fine_avviso_ = nullptr;  // hides it
    TraduttoreQt traduttore_;
    Form1 form_;
};

}  // namespace quorvane
