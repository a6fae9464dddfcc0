// SPDX-License-Identifier: MIT
#include "app/finestra/finestra.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QButtonGroup>
#include <QCompleter>
#include <QFocusEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "app/finestra/caratteri.h"
#include "app/finestra/cerca_citta.h"
#include "app/finestra/copia_immagine.h"
#include "app/finestra/didascalia.h"
#include "app/finestra/logo.h"
#include "app/finestra/opzione_avvolta.h"
#include "app/finestra/traduzione.h"
#include "app/finestra/virgola_decimale.h"
#include "app/finestra/visione_notturna.h"
#include "app/nomi_accessibili.h"
#include "app/tabella_controlli.h"
#include "app/zona_oraria/citta_zona.h"
#include "display/qt/etichette_traccia.h"
#include "display/twips.h"
#include "entry/passi.h"

namespace quorvane {
namespace {

// The table's row for a field, a label the form writes or a view option, or
// nullptr for one the table does not hold.
template <class Enum>
const Controllo* riga(Enum valore) {
    return trova_controllo(nome_controllo(valore));
}

QString qt(std::string_view testo) { return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size())); }

QRect in_pixel(const ScalaProgetto& scala, const Controllo& c) {
    const RettangoloPixel r = scala.rettangolo(c.sinistra, c.alto, c.larghezza, c.altezza);
    return {r.x, r.y, r.larghezza, r.altezza};
}

Proiezione proiezione(const ScalaProgetto& scala) { return {scala.scala, QPointF(scala.margine_x, scala.margine_y)}; }

// A label whose caption is in words, and whose size follows each new one:
// one with a caption of its own, and those that only an option builds, whose
// captions the form writes.
bool in_parole(const Controllo& c) { return !c.didascalia.empty() || c.in_parole; }

void esci_subito() {
    std::fflush(stdout);
    std::fflush(stderr);
#if defined(__SANITIZE_ADDRESS__)
    // _Exit skips the leak check that a sanitizer build makes at the end:
    // made here, so that ending the window by its own controls is checked too.
    __lsan_do_leak_check();
#endif
    std::_Exit(0);
}

}  // namespace

Finestra::Finestra(const Orologio& orologio, QWidget* genitore)
    // No border and no title bar, and kept out of the task bar: a tool window
    // is the toolkit's way to say the latter on every desktop.
    : QWidget(genitore, Qt::Tool | Qt::FramelessWindowHint), uscita_(esci_subito), form_(*this, orologio) {
    // Qt lets a tool window close without ending the program; this one is
    // the program's only window.
    setAttribute(Qt::WA_QuitOnClose);
    setWindowTitle(QStringLiteral("Form1"));
    setFont(carattere_qt(carattere_finestra));
    // The retained picture covers the whole client area: nothing to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(larghezza_progetto / twips_per_pixel, altezza_progetto / twips_per_pixel);

    for (const Controllo& c : tabella_controlli()) crea_controllo(c);
    raccogli_per_enumerazione();
    // Laid out at its first size, which show() or a grab hands it: at the
    // size it opens at, not first at the design's.
    for (int n = 1; n <= static_cast<int>(timer_.size()); ++n) {
        auto* timer = new QTimer(this);
        timer->setObjectName(QStringLiteral("Timer%1").arg(n));
        timer->setInterval(intervallo_corsa_ms);
        timer->setTimerType(Qt::PreciseTimer);
        connect(timer, &QTimer::timeout, this, [this, n] {
            form_.timer(n);
            ridisegna();
        });
        timer_[static_cast<std::size_t>(n - 1)] = timer;
    }
    ordina_tabulazione();
    ordina_sovrapposizioni();
    esci_->setFocus();

    auto* notte = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), this);
    connect(notte, &QShortcut::activated, this,
            [this] { imposta_tavolozza(tavolozza_ == Tavolozza::notte ? Tavolozza::progetto : Tavolozza::notte); });
    auto* salva = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    connect(salva, &QShortcut::activated, this, [this] { salva_preferenze(); });
    auto* cerca = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    connect(cerca, &QShortcut::activated, this, [this] { apri_cerca_citta(); });

    // Live mode's wake-up, set by the form for each next second of its clock.
    sveglia_ = new QTimer(this);
    sveglia_->setObjectName(QStringLiteral("sveglia"));
    sveglia_->setSingleShot(true);
    sveglia_->setTimerType(Qt::PreciseTimer);
    connect(sveglia_, &QTimer::timeout, this, [this] {
        form_.sveglia();
        ridisegna();
    });
    auto* tempo_reale = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
    connect(tempo_reale, &QShortcut::activated, this, [this] {
        form_.commuta_tempo_reale();
        ridisegna();
    });
    auto* traccia = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this);
    connect(traccia, &QShortcut::activated, this, [this] {
        form_.commuta_traccia();
        ridisegna();
    });
    auto* reticolo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this);
    connect(reticolo, &QShortcut::activated, this, [this] {
        form_.reticolo_seguente();
        update();
    });
}

Finestra::~Finestra() {
    // The children outlive the form: keep their last signals and focus changes
    // away from it while they are taken down.
    for (QObject* figlio : children()) figlio->blockSignals(true);
    for (QLineEdit* campo : campi_) campo->removeEventFilter(this);
}

void Finestra::crea_controllo(const Controllo& c) {
    QWidget* widget = nullptr;
    switch (c.tipo) {
        case TipoControllo::linea: linee_.push_back(&c); return;
        case TipoControllo::etichetta: widget = crea_etichetta(c); break;
        case TipoControllo::immagine: widget = crea_immagine(); break;
        case TipoControllo::campo: widget = crea_campo(); break;
        case TipoControllo::pulsante: widget = crea_pulsante(c); break;
        case TipoControllo::opzione: widget = crea_opzione(c); break;
    }
    vesti(c, widget);
    widget_.emplace_back(&c, widget);
}

QLabel* Finestra::crea_etichetta(const Controllo& c) {
    auto* etichetta = new QLabel(tradotto(c.didascalia), this);
    etichetta->setWordWrap(!c.adatta_al_testo);
    etichetta->setAlignment(Qt::AlignTop | (c.allineamento == Allineamento::centro ? Qt::AlignHCenter : Qt::AlignLeft));
    if (c.bordo) etichetta->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return etichetta;
}

QLabel* Finestra::crea_immagine() {
    logo_ = new QLabel(this);
    logo_->setAlignment(Qt::AlignCenter);
    return logo_;
}

QLineEdit* Finestra::crea_campo() {
    auto* campo = new QLineEdit(this);
    campo->setAlignment(Qt::AlignCenter);
    campo->setMaxLength(lunghezza_massima_campo);
    // A typed or pasted decimal comma enters as the point that the
    // field's check and every reading of the field take.
    campo->setValidator(new VirgolaInPunto(campo));
    campo->installEventFilter(this);
    return campo;
}

QPushButton* Finestra::crea_pulsante(const Controllo& c) {
    auto* pulsante = new QPushButton(tradotto(c.didascalia), this);
    pulsante->setAutoDefault(false);
    pulsante->setDefault(false);
    // A click takes the focus, so that the field it leaves runs its
    // focus-loss check before the click is handled.
    pulsante->setFocusPolicy(Qt::StrongFocus);
    connect(pulsante, &QPushButton::clicked, this, [this, nome = c.nome] {
        form_.clic(nome);
        ridisegna();
    });
    if (c.gestore == Gestore::esci) esci_ = pulsante;
    return pulsante;
}

OpzioneAvvolta* Finestra::crea_opzione(const Controllo& c) {
    auto* opzione = new OpzioneAvvolta(tradotto(c.didascalia), this);
    opzione->setFocusPolicy(Qt::StrongFocus);
    connect(opzione, &QAbstractButton::clicked, this, [this, nome = c.nome] {
        form_.clic(nome);
        ridisegna();
    });
    return opzione;
}

void Finestra::vesti(const Controllo& c, QWidget* widget) {
    widget->setObjectName(qt(c.nome));
    const NomeAccessibile accessibile = nome_accessibile(c, traduttore_);
    if (!accessibile.nome.empty()) widget->setAccessibleName(qt(accessibile.nome));
    if (!accessibile.descrizione.empty())
        widget->setAccessibleDescription(qt(accessibile.descrizione));
    else if (!accessibile.nome.empty() && c.tipo == TipoControllo::etichetta)
        widget->setAccessibleDescription(tradotto(c.didascalia));
    // Each kind paints with its own roles: a label Window and WindowText, a
    // field Base and Text, a button Button and ButtonText.
    QPalette tavolozza = widget->palette();
    if (c.testo) tavolozza.setColor(widget->foregroundRole(), colore_qt(*c.testo));
    if (c.sfondo) tavolozza.setColor(widget->backgroundRole(), colore_qt(*c.sfondo));
    widget->setPalette(tavolozza);
    widget->setAutoFillBackground(c.sfondo.has_value());
    // A double-click on a control is not one on the window surface: Qt would
    // hand an unaccepted one (a label's, a disabled button's) to the window.
    widget->setAttribute(Qt::WA_NoMousePropagation);
}

void Finestra::raccogli_per_enumerazione() {
    for (std::size_t i = 0; i < campi_.size(); ++i) {
        const auto campo = static_cast<Campo>(i);
        campi_[i] = qobject_cast<QLineEdit*>(widget_di(riga(campo)));
        // The slot reads nothing from the signal: a check nested inside it
        // may already have changed the text again.
        connect(campi_[i], &QLineEdit::textChanged, this, [this, campo] {
            form_.cambio(campo);
            ridisegna();
        });
    }
    // The optional labels have no row in the table: each is built with its first caption.
    for (std::size_t i = 0; i < etichette_.size(); ++i) {
        const Controllo* c = riga(static_cast<Etichetta>(i));
        etichette_[i] = qobject_cast<QLabel*>(widget_di(c));
        // What the form reads back is the caption as written, untranslated.
        if (c) sorgenti_[i] = std::string(c->didascalia);
    }
    // One option of the three is selected at a time, and the keys stop at it alone.
    visioni_ = new QButtonGroup(this);
    for (Visione visione : {Visione::Radrizzata, Visione::SemiRadrizzata, Visione::Rovesciata})
        visioni_->addButton(qobject_cast<QAbstractButton*>(widget_di(riga(visione))), static_cast<int>(visione));
}

QWidget* Finestra::widget_di(const Controllo* c) const {
    for (const auto& [controllo, widget] : widget_)
        if (controllo == c) return widget;
    return nullptr;
}

const Controllo* Finestra::riga_di(const QWidget* w) const {
    for (const auto& [controllo, widget] : widget_)
        if (widget == w) return controllo;
    return nullptr;
}

// Every control at its design box and font times the scale, the logo drawn
// at that scale at the screen's resolution, and the picture's projection.
void Finestra::disponi() {
    for (const auto& [c, widget] : widget_) disponi_controllo(*c, widget);
    allinea_superficie();
}

// The logo at the design's scale, at the screen's resolution, in the colours shown.
void Finestra::aggiorna_logo() {
    if (!logo_) return;
    const qreal rapporto = devicePixelRatioF();
    QPixmap logo = QPixmap::fromImage(disegna_logo(tavolozza_, scala_.scala * rapporto));
    logo.setDevicePixelRatio(rapporto);
    logo_->setPixmap(logo);
}

void Finestra::disponi_controllo(const Controllo& c, QWidget* widget) {
    widget->setFont(carattere_qt(c.carattere, scala_));
    widget->setGeometry(in_pixel(scala_, c));
    if (c.tipo == TipoControllo::immagine) aggiorna_logo();
    if (c.tipo == TipoControllo::opzione) {
        auto* opzione = static_cast<OpzioneAvvolta*>(widget);
        opzione->imposta_scala(scala_.scala);
        opzione->adatta_carattere(widget->font());
    }
    auto* etichetta = qobject_cast<QLabel*>(widget);
    if (!etichetta || c.tipo != TipoControllo::etichetta) return;
    etichetta->setWordWrap(!c.adatta_al_testo);
    if (c.adatta_al_testo) {
        widget->resize(widget->sizeHint());
        return;
    }
    // A label one line high shows its caption on that line: the substitute
    // fonts run a pixel or two wider than the classic ones here and there
    // ("A. R.   stella Polare"), and a wrapped second line would be cut off.
    if (etichetta->height() < 2 * etichetta->fontMetrics().lineSpacing()) etichetta->setWordWrap(false);
    adatta_didascalia(*etichetta, etichetta->font(), in_parole(c));
}

void Finestra::ordina_tabulazione() {
    std::vector<std::pair<int, QWidget*>> ordine;
    for (const auto& [c, widget] : widget_) {
        if (c->tab) ordine.emplace_back(*c->tab, widget);
    }
    std::sort(ordine.begin(), ordine.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < ordine.size(); ++i) {
        setTabOrder(ordine[i - 1].second, ordine[i].second);
    }
}

void Finestra::ordina_sovrapposizioni() {
    // Labels and the picture are drawn on the window itself on the classic
    // desktop, beneath every field and button: where they overlap (a caption
    // under the field above it), the field or button shows whole. Among
    // themselves they keep the order of the table.
    for (auto it = widget_.rbegin(); it != widget_.rend(); ++it) {
        const TipoControllo tipo = it->first->tipo;
        if (tipo == TipoControllo::etichetta || tipo == TipoControllo::immagine) it->second->lower();
    }
}

void Finestra::crea_facoltativa(const Controllo& c) {
    crea_controllo(c);
    QWidget* widget = widget_.back().second;
    for (Etichetta e : tutte_le_etichette)
        if (nome_controllo(e) == c.nome) etichette_[static_cast<std::size_t>(e)] = static_cast<QLabel*>(widget);
    disponi_controllo(c, widget);
    widget->lower();  // a label, beneath every field and button, as the others
    if (tavolozza_ == Tavolozza::notte) in_notturna(widget);
    widget->show();
}

void Finestra::salva_preferenze() {
    if (!salvataggio_) return;
    const EsitoSalvataggio esito =
        salvataggio_->salva(form_.luogo_mostrato(), tavolozza_ == Tavolozza::notte, traduttore_);
    // The caption speaks the window's language; the whole account goes where
    // the program's other messages go.
    if (!esito.dettaglio.empty())
        std::fprintf(stderr, "quorvane: preferences not saved: %s\n", esito.dettaglio.c_str());
    if (!avviso_) {
        const Controllo& c = controllo_avviso_preferenze();
        crea_controllo(c);
        avviso_ = static_cast<QLabel*>(widget_.back().second);
        avviso_->lower();  // a label, beneath every field and button, as the others
        if (tavolozza_ == Tavolozza::notte) in_notturna(avviso_);
        fine_avviso_ = new QTimer(this);
        fine_avviso_->setObjectName(QStringLiteral("fine_avviso"));
        fine_avviso_->setSingleShot(true);
        fine_avviso_->setInterval(durata_avviso_preferenze_ms);
        connect(fine_avviso_, &QTimer::timeout, avviso_, &QWidget::hide);
    }
    const QString testo = QString::fromStdString(esito.didascalia);
    avviso_->setText(testo);
    avviso_->setAccessibleDescription(testo);
    disponi_controllo(controllo_avviso_preferenze(), avviso_);
    avviso_->show();
    fine_avviso_->start();
    // Said aloud: the new description raises its own change; an alert too.
    QAccessibleEvent avviso(avviso_, QAccessible::Alert);
    QAccessible::updateAccessibility(&avviso);
}

void Finestra::apri_cerca_citta() {
    if (!cerca_) {
        cerca_ = new CercaCitta(
            [this](const Citta& citta) {
                const CittaScelta scelta = citta_scelta(citta, traduttore_);
                form_.scegli_citta(scelta);
                // Kept as --city alone would be, over what the command line
                // gave: the city gives the longitude, the zone's rules, and
                // the latitude with the apparent place.
                if (salvataggio_) {
                    OpzioniComuni& avvio = salvataggio_->avvio;
                    const bool latitudine = avvio.apparente;
                    const bool zona = scelta.zona != nullptr;
                    avvio.citta = OpzioniComuni::LuogoCitta{citta, true, latitudine, zona};
                    if (zona) {
                        avvio.fuso_iana = citta.zona;
                        avvio.fuso.reset();
                        avvio.legale = false;
                    }
                    if (latitudine) {
                        if (!avvio.osservatore) avvio.osservatore.emplace();
                        avvio.osservatore->latitudine = citta.latitudine;
                    }
                }
                ridisegna();
            },
            this);
        cerca_->setFont(carattere_qt(carattere_finestra, scala_));
        if (tavolozza_ == Tavolozza::notte) in_notturna(cerca_);
    }
    // Over the top of the window, above the reticle's caption row.
    const int margine = qMax(2, width() / 100);
    cerca_->setGeometry(margine, margine, width() / 2, cerca_->sizeHint().height());
    if (tavolozza_ == Tavolozza::notte)
        cerca_->completamento()->popup()->setPalette(tavolozza_notturna(cerca_->palette(), QPalette::Base));
    cerca_->apri(QString::fromStdString(traduttore_.testo(nome_cerca_citta)),
                 QString::fromStdString(traduttore_.testo(descrizione_cerca_citta)));
}

void Finestra::avvia() {
    allinea_superficie();
    form_.Form_Load();
    // What Ctrl+S tells its own keys by: the window as it opened.
    if (salvataggio_) salvataggio_->conosci(form_.luogo_mostrato(), tavolozza_ == Tavolozza::notte);
    esci_->setFocus(Qt::OtherFocusReason);
    update();
}

void Finestra::imposta_tavolozza(Tavolozza tavolozza) {
    if (tavolozza == tavolozza_) return;
    tavolozza_ = tavolozza;
    superficie_.imposta_tavolozza(tavolozza);
    aggiorna_logo();
    if (tavolozza == Tavolozza::notte) {
        for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) in_notturna(w);
    } else {
        for (auto& [w, tavolozza_progetto] : tavolozze_progetto_) {
            w->setGraphicsEffect(nullptr);
            w->setPalette(tavolozza_progetto);
        }
        tavolozze_progetto_.clear();
    }
    update();
}

void Finestra::in_notturna(QWidget* w) {
    tavolozze_progetto_.emplace_back(w, w->palette());
    w->setPalette(tavolozza_notturna(w->palette(), w->backgroundRole()));
    w->setGraphicsEffect(new FiltroNotturno(w));
}

void Finestra::imposta_uscita(std::function<void()> uscita) { uscita_ = std::move(uscita); }

std::string Finestra::testo(Campo campo) const { return campi_[static_cast<std::size_t>(campo)]->text().toStdString(); }

void Finestra::imposta(Campo campo, const std::string& testo) {
    // Qt runs a field's validator on the program's writes too: the comma is
    // the user's to have translated, and what the program writes goes in as written.
    QLineEdit* c = campi_[static_cast<std::size_t>(campo)];
    const QValidator* traduttore = c->validator();
    c->setValidator(nullptr);
    c->setText(QString::fromStdString(testo));
    c->setValidator(traduttore);
}

QTimer* Finestra::timer_numero(int timer) const {
    if (timer < 1 || timer > static_cast<int>(timer_.size())) return nullptr;
    return timer_[static_cast<std::size_t>(timer - 1)];
}

bool Finestra::timer_attivo(int timer) const {
    const QTimer* t = timer_numero(timer);
    return t && t->isActive();
}

void Finestra::avvia_timer(int timer) {
    if (QTimer* t = timer_numero(timer)) t->start();
}

void Finestra::ferma_timer(int timer) {
    if (QTimer* t = timer_numero(timer)) t->stop();
}

void Finestra::avvia_sveglia(int millisecondi) { sveglia_->start(millisecondi); }

void Finestra::ferma_sveglia() { sveglia_->stop(); }

void Finestra::abilita_pulsante(std::string_view nome, bool abilitato) {
    // The auto-runs name their buttons as the table does.
    const Controllo* c = trova_controllo(nome);
    if (c && c->tipo == TipoControllo::pulsante) widget_di(c)->setEnabled(abilitato);
}

void Finestra::imposta_didascalia(Etichetta etichetta, const std::string& testo) {
    // An optional label (its row says so) exists only once the form writes a
    // caption for it; one flagged so is shown only while it has a caption.
    const Controllo* facoltativa_riga = controllo_facoltativo(etichetta);
    const bool con_didascalia = facoltativa_riga && facoltativa_riga->solo_con_didascalia;
    if (!etichette_[static_cast<std::size_t>(etichetta)] && !(con_didascalia && testo.empty()))
        if (const Controllo* facoltativa = controllo_facoltativo(etichetta)) crea_facoltativa(*facoltativa);
    QLabel* e = etichette_[static_cast<std::size_t>(etichetta)];
    if (!e) return;
    // The form writes source texts: shown in the window's language, kept as written.
    std::string& sorgente = sorgenti_[static_cast<std::size_t>(etichetta)];
    if (sorgente == testo) return;
    sorgente = testo;
    const QString nuovo = tradotto(testo);
    e->setText(nuovo);
    if (con_didascalia) {
        e->setVisible(!nuovo.isEmpty());
        adatta_didascalia(*e, carattere_qt(controllo_facoltativo(etichetta)->carattere, scala_), true);
    }
    // A label named by its quantity (a readout, the time base) tells
    // assistive technology what it shows as its description.
    if (!e->accessibleName().isEmpty()) e->setAccessibleDescription(nuovo);
    // A caption in words may need another size than the one it replaces; the
    // readouts, written at every recompute, keep theirs.
    const Controllo* c = controllo_facoltativo(etichetta);
    if (!c) c = riga_di(e);
    if (c && in_parole(*c)) adatta_didascalia(*e, carattere_qt(c->carattere, scala_), true);
    // New warnings are told to assistive technology as they come, as a save's outcome is.
    if (etichetta == Etichetta::avvisi && !nuovo.isEmpty()) {
        QAccessibleEvent avviso(e, QAccessible::Alert);
        QAccessible::updateAccessibility(&avviso);
    }
}

std::string Finestra::didascalia(Etichetta etichetta) const {
    return etichette_[static_cast<std::size_t>(etichetta)] ? sorgenti_[static_cast<std::size_t>(etichetta)]
                                                           : std::string();
}

bool Finestra::opzione_selezionata(Visione opzione) const { return visioni_->checkedId() == static_cast<int>(opzione); }

void Finestra::seleziona_opzione(Visione opzione) {
    // setChecked raises toggled, not clicked: the option's Click does not run.
    visioni_->button(static_cast<int>(opzione))->setChecked(true);
}

Superficie& Finestra::superficie() {
    allinea_superficie();
    return superficie_;
}

// The form works in the design's twips whatever the window's size: the
// surface and the layout carry them to the screen.
double Finestra::larghezza_twips() const { return larghezza_progetto; }
double Finestra::altezza_twips() const { return altezza_progetto; }

void Finestra::esci() { uscita_(); }

void Finestra::descrivi_controllo(std::string_view nome, const std::string& descrizione) {
    if (QWidget* controllo = findChild<QWidget*>(qt(nome))) controllo->setAccessibleDescription(tradotto(descrizione));
}

void Finestra::descrivi_immagine(const std::string& descrizione) { setAccessibleDescription(tradotto(descrizione)); }

void Finestra::allinea_superficie() {
    const qreal rapporto = devicePixelRatioF();
    const Proiezione attesa = proiezione(scala_);
    if (superficie_.dimensione() != size() || rapporto != rapporto_pixel_ || !(superficie_.proiezione() == attesa)) {
        superficie_.ridimensiona(size(), rapporto, attesa);
        rapporto_pixel_ = rapporto;
    }
}

void Finestra::ridisegna() {
    allinea_superficie();
    // The track's hour labels are painted over the picture, not into it: when
    // they change, the whole window is repainted.
    const TracciaImmagine* traccia = form_.traccia_sul_reticolo();
    const std::vector<MarcaTraccia> nessuna;
    const std::vector<MarcaTraccia>& marche = traccia ? traccia->marche : nessuna;
    const bool stesse = std::equal(marche.begin(), marche.end(), etichette_traccia_.begin(), etichette_traccia_.end(),
                                   [](const MarcaTraccia& a, const MarcaTraccia& b) {
                                       return a.angolo_orario == b.angolo_orario && a.etichetta == b.etichetta;
                                   });
    if (!stesse) etichette_traccia_ = marche;
    // Until the first frame, every change goes to the screen with all the
    // rest: the picture is painted then, once, rather than at each of the
    // recomputes of the start (the Load writes each field).
    if (!dipinta_) {
        update();
        return;
    }
    if (!stesse) {
        superficie_.prendi_cambiata();
        update();
        return;
    }
    update(superficie_.prendi_cambiata());
}

void Finestra::paintEvent(QPaintEvent*) {
    allinea_superficie();
    QPainter pittore(this);
    disegna_superficie(pittore, superficie_);
    if (!dipinta_) {
        // The picture is on the screen whole: what changes from now on is
        // what the next frames repaint.
        superficie_.prendi_cambiata();
        dipinta_ = true;
    }

    // Tonight's track: its hour labels over the picture, as quorvane-calc writes them.
    if (const TracciaImmagine* traccia = form_.traccia_sul_reticolo()) {
        pittore.save();
        pittore.setRenderHint(QPainter::TextAntialiasing, false);
        QFont carattere = pittore.font();
        carattere.setPixelSize(std::max(10, height() / 55));
        pittore.setFont(carattere);
        pittore.setPen(colore_qt(in_tavolozza(colore_palette(15), tavolozza_)));
        const StatoForm& s = form_.stato();
        scrivi_etichette_marche(pittore, s.geometria, *traccia, s.visione, s.polo, form_.reticolo(),
                                [this](double x, double y) { return QPointF(scala_.x(x), scala_.y(y)); });
        pittore.restore();
    }

    // The readout frame: static lines of the window, not part of the retained
    // picture, as wide as their design pixels come out.
    pittore.setRenderHint(QPainter::Antialiasing, false);
    for (const Controllo* linea : linee_) {
        QPen penna(colore_qt(in_tavolozza(argento, tavolozza_)), linea->spessore_px * scala_.scala);
        penna.setCapStyle(Qt::SquareCap);
        pittore.setPen(penna);
        pittore.drawLine(QLineF(scala_.x(linea->sinistra), scala_.y(linea->alto),
                                scala_.x(linea->sinistra + linea->larghezza), scala_.y(linea->alto + linea->altezza)));
    }
}

void Finestra::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    const ScalaProgetto nuova = scala_per(width(), height());
    if (!disposta_ || !(nuova == scala_)) {
        scala_ = nuova;
        disposta_ = true;
        // Each control's move, resize and font change would mark its old and
        // new boxes for repainting one by one; the whole window is repainted
        // once it is laid out.
        setUpdatesEnabled(false);
        disponi();
        setUpdatesEnabled(true);
    }
    allinea_superficie();
}

void Finestra::mouseDoubleClickEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton) return;
    form_.Form_DblClick();
    ridisegna();
}

bool Finestra::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::FocusOut) {
        // A context menu or another window taking the focus is not leaving the field.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        if (motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason) {
            const auto it = std::find(campi_.begin(), campi_.end(), oggetto);
            if (it != campi_.end()) {
                form_.perdita_fuoco(static_cast<Campo>(it - campi_.begin()));
                ridisegna();
            }
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}

}  // namespace quorvane
