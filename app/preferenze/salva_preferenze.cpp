// SPDX-License-Identifier: MIT
#include "app/preferenze/salva_preferenze.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string_view>
#include <thread>

#include "app/riga_comando/citazione.h"
#include "app/salvataggio/scrittura_atomica.h"
#include "astro/testo_campo.h"

namespace quorvane {
namespace {

// Why the file cannot be opened for reading, as an errno; 0 when it can, or
// is not there.
int errore_di_lettura(const std::string& percorso) {
    struct stat stato {};
    if (::stat(percorso.c_str(), &stato) != 0) return errno == ENOENT ? 0 : errno;
    if (S_ISDIR(stato.st_mode)) return EISDIR;
    const int descrittore = ::open(percorso.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descrittore < 0) return errno;
    ::close(descrittore);
    return 0;
}

// The path as a user writes it: "~/.config/..." under the home.
std::string percorso_breve(const std::string& percorso, const AmbientePreferenze& ambiente) {
    if (!ambiente.home || ambiente.home->empty() || *ambiente.home == "/" ||
        !percorso.starts_with(*ambiente.home + "/"))
        return percorso;
    std::string breve = "~";
    breve.append(percorso, ambiente.home->size());
    return breve;
}

// The folders above the file, each one made when missing, 0700 as the XDG
// Base Directory Specification asks, and with the owner of the folder it is
// made in (root saving into a user's home); none, or why not.
std::optional<std::string> crea_cartelle(const std::string& percorso, const Traduttore& traduttore) {
    std::string sopra = percorso.starts_with('/') ? "/" : ".";
    for (std::size_t fine = percorso.find('/', 1); fine != std::string::npos; fine = percorso.find('/', fine + 1)) {
        const std::string cartella = percorso.substr(0, fine);
        if (::mkdir(cartella.c_str(), 0700) == 0) {
            struct stat suo {};
            if (::geteuid() == 0 && ::stat(sopra.c_str(), &suo) == 0 &&
                ::lchown(cartella.c_str(), suo.st_uid, suo.st_gid) != 0)
                return componi(traduttore, QUORVANE_TESTO("Quorvane", "cartella %1 non creata: %2"),
                               {cartella, motivo_errore(errno, traduttore)});
        } else if (errno != EEXIST) {
            return componi(traduttore, QUORVANE_TESTO("Quorvane", "cartella %1 non creata: %2"),
                           {cartella, motivo_errore(errno, traduttore)});
        }
        sopra = cartella;
    }
    return std::nullopt;
}

// The advisory lock that makes the saves of several programs take turns:
// flock on ".NAME.lock" beside the file, which stays there (a lock file
// removed while another waits on it would let a third one in). Made with
// the folder's owner, so that a save by root leaves the user able to lock.
class Blocco {
public:
    Blocco() = default;
    Blocco(const Blocco&) = delete;
    Blocco& operator=(const Blocco&) = delete;
    ~Blocco() {
        if (descrittore_ >= 0) ::close(descrittore_);  // the lock goes with it
    }

    // 0 when held, else why not as an errno: EWOULDBLOCK when another save
    // held it longer than `attesa`, which is not waited for further.
    int prendi(const std::string& percorso, std::chrono::milliseconds attesa) {
        const std::size_t barra = percorso.rfind('/');
        const std::string cartella = barra == std::string::npos ? "." : barra == 0 ? "/" : percorso.substr(0, barra);
        const std::string nome = barra == std::string::npos ? percorso : percorso.substr(barra + 1);
        const std::string blocco = cartella + "/." + nome + ".lock";
        descrittore_ = ::open(blocco.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (descrittore_ < 0) return errno;
        struct stat suo {
        }, della_cartella{};
        if (::fstat(descrittore_, &suo) == 0 && ::stat(cartella.c_str(), &della_cartella) == 0 &&
            (suo.st_uid != della_cartella.st_uid || suo.st_gid != della_cartella.st_gid))
            if (::fchown(descrittore_, della_cartella.st_uid, della_cartella.st_gid) != 0) {
                // Only root may; another user's lock file stays theirs.
            }
        const auto fine = std::chrono::steady_clock::now() + attesa;
        while (::flock(descrittore_, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) return errno;
            if (std::chrono::steady_clock::now() >= fine) return EWOULDBLOCK;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return 0;
    }

private:
    int descrittore_ = -1;
};

// How long a save waits for another one to end.
constexpr std::chrono::seconds attesa_blocco{5};

std::optional<std::string> valore_in(const std::vector<VocePreferenze>& voci, std::string_view chiave) {
    const auto trovata = std::find_if(voci.begin(), voci.end(), [&](const auto& v) { return v.chiave == chiave; });
    if (trovata == voci.end()) return std::nullopt;
    return trovata->valore;
}

// One of the keys that give the zone, which go together.
bool della_zona(std::string_view chiave) { return dichiarazione_chiave(chiave)->fuso != ModoFuso::nessuno; }

// Of the window's keys, those that are its own to write over the file as it
// is now (salva_preferenze tells which).
VociDaSalvare voci_proprie(const VociDaSalvare& voci, const StatoNoto& noto, const FilePreferenze& ora) {
    const auto propria = [&](std::string_view chiave, const std::optional<std::string>& valore) {
        const auto nel_file = valore_in(noto.file, chiave);
        if (valore == nel_file) return false;
        // A key the file lacked, that the window left as it started with and
        // another program has since written, is the other program's.
        return nel_file || !ora.trova(chiave) || valore != valore_in(noto.finestra.imposte, chiave);
    };
    bool zona = false;
    for (const VocePreferenze& v : voci.imposte) zona = zona || (della_zona(v.chiave) && propria(v.chiave, v.valore));
    for (const std::string& c : voci.tolte) zona = zona || (della_zona(c) && propria(c, std::nullopt));
    VociDaSalvare scelte;
    for (const VocePreferenze& v : voci.imposte)
        if (della_zona(v.chiave) ? zona : propria(v.chiave, v.valore)) scelte.imposte.push_back(v);
    for (const std::string& c : voci.tolte)
        if (della_zona(c) ? zona : propria(c, std::nullopt)) scelte.tolte.push_back(c);
    return scelte;
}

EsitoSalvataggio rifiuto(const std::string& perche, const Traduttore& traduttore, std::string dettaglio = {}) {
    return {false, componi(traduttore, QUORVANE_TESTO("Quorvane", "preferenze non salvate: %1"), {perche}),
            std::move(dettaglio)};
}

}  // namespace

std::string motivo_errore(int errore, const Traduttore& traduttore) {
    switch (errore) {
        case EACCES:
        case EPERM: return traduttore.testo(QUORVANE_TESTO("Quorvane", "permesso negato"));
        case EROFS: return traduttore.testo(QUORVANE_TESTO("Quorvane", "file system di sola lettura"));
        case ENOSPC:
        case EDQUOT: return traduttore.testo(QUORVANE_TESTO("Quorvane", "spazio esaurito"));
        case ENOENT: return traduttore.testo(QUORVANE_TESTO("Quorvane", "non esiste"));
        case ENOTDIR: return traduttore.testo(QUORVANE_TESTO("Quorvane", "una parte del percorso non è una cartella"));
        case EISDIR: return traduttore.testo(QUORVANE_TESTO("Quorvane", "è una cartella"));
        case ENAMETOOLONG: return traduttore.testo(QUORVANE_TESTO("Quorvane", "nome troppo lungo"));
        case ELOOP: return traduttore.testo(QUORVANE_TESTO("Quorvane", "troppi collegamenti simbolici"));
        case EIO: return traduttore.testo(QUORVANE_TESTO("Quorvane", "errore di lettura o scrittura del disco"));
        case EMLINK:
            return traduttore.testo(
                QUORVANE_TESTO("Quorvane", "ha altri collegamenti fisici, che un file nuovo separerebbe"));
        default: break;
    }
    const char* simbolo = ::strerrorname_np(errore);
    return componi(traduttore, QUORVANE_TESTO("Quorvane", "errore di sistema %1"),
                   {simbolo ? std::string(simbolo) : std::to_string(errore)});
}

std::optional<std::string> file_da_salvare(const std::vector<std::string>& argomenti,
                                           const AmbientePreferenze& ambiente) {
    const auto scelta = scegli_preferenze(argomenti, ambiente);
    if (const auto* s = std::get_if<SceltaPreferenze>(&scelta); s && s->indicato) return s->percorso;
    return percorso_preferenze(ambiente);
}

StatoNoto stato_all_avvio(const std::optional<std::string>& percorso, const OpzioniComuni& avvio) {
    StatoNoto noto;
    noto.finestra = voci_da_salvare(avvio);
    if (!percorso) return noto;
    auto letto = leggi_file_preferenze(*percorso, true);
    if (auto* file = std::get_if<FilePreferenze>(&letto)) noto.file = std::move(file->voci);
    return noto;
}

OpzioniComuni come_ora(OpzioniComuni avvio, const LuogoMostrato& luogo, bool notte) {
    // The zone's city's longitude is the zone's to give again: saved, it would
    // stand as the user's own.
    if (luogo.longitudine_dal_fuso)
        avvio.longitudine.reset();
    else {
        avvio.longitudine = luogo.longitudine;
        if (avvio.citta) avvio.citta->longitudine = false;
    }
    if (!avvio.fuso_iana) {
        avvio.fuso = luogo.fuso;
        avvio.legale = luogo.legale;
    }
    avvio.visione = luogo.visione;
    avvio.notte = notte;
    avvio.tempo_reale = luogo.tempo_reale;
    avvio.traccia = luogo.traccia;
    avvio.reticolo = luogo.reticolo;
    return avvio;
}

VociDaSalvare voci_da_salvare(const OpzioniComuni& opzioni) {
    VociDaSalvare voci;
    // Each key that Ctrl+S writes, with its value as the options stand.
    for (const DefinizioneOpzione& d : opzioni_con_preferenza()) {
        if (d.preferenza != Preferenza::salvata) continue;
        ValoreDaSalvare salvato = d.da_salvare(opzioni);
        if (salvato.valore)
            voci.imposte.push_back({d.nome, std::move(*salvato.valore)});
        else if (!salvato.lasciato)
            voci.tolte.emplace_back(d.nome);
    }
    return voci;
}

EsitoSalvataggio salva_preferenze(const std::optional<std::string>& percorso, const OpzioniComuni& opzioni,
                                  const AmbientePreferenze& ambiente, const Traduttore& traduttore, StatoNoto* noto) {
    // Each caption is in the window's language throughout: the program's own
    // account of a refusal, in English as all its messages, goes beside it.
    const auto rifiuto = [&traduttore](const std::string& perche, std::string dettaglio = {}) {
        return quorvane::rifiuto(perche, traduttore, std::move(dettaglio));
    };
    if (!percorso)
        return rifiuto(
            traduttore.testo(QUORVANE_TESTO("Quorvane", "nessuna cartella per le preferenze (HOME non è impostata)")));
    const VociDaSalvare voci = voci_da_salvare(opzioni);
    // What the next start would refuse is not written: a field left half typed.
    for (const VocePreferenze& voce : voci.imposte) {
        if (const auto errore = controlla_voce(*percorso, voce)) {
            const char* campo = dichiarazione_chiave(voce.chiave)->campo;
            return rifiuto(componi(traduttore, QUORVANE_TESTO("Quorvane", "%1 %2 non è un valore ammesso"),
                                   {campo ? traduttore.testo(campo) : voce.chiave, citato(voce.valore)}),
                           *errore);
        }
    }
    const std::string breve = percorso_breve(*percorso, ambiente);
    if (const auto errore = crea_cartelle(*percorso, traduttore)) return rifiuto(*errore);
    Blocco blocco;
    if (const int errore = blocco.prendi(*percorso, attesa_blocco)) {
        if (errore == EWOULDBLOCK)
            return rifiuto(componi(
                traduttore, QUORVANE_TESTO("Quorvane", "%1 si sta salvando da un altro programma: riprova"), {breve}));
        const std::string dettaglio = breve + ": cannot take the lock beside it: " + std::strerror(errore);
        // A path that leads nowhere stops the lock before the file: said as the file's fault.
        if (errore == ENOTDIR || errore == ENOENT)
            return rifiuto(componi(traduttore, QUORVANE_TESTO("Quorvane", "%1 non si legge: %2"),
                                   {breve, motivo_errore(errore, traduttore)}),
                           dettaglio);
        return rifiuto(componi(traduttore, QUORVANE_TESTO("Quorvane", "%1 non si può bloccare: %2"),
                               {breve, motivo_errore(errore, traduttore)}),
                       dettaglio);
    }
    // Read again now: the file may have changed since the window started.
    auto letto = leggi_preferenze(SceltaPreferenze{*percorso, false});
    if (const auto* errore = std::get_if<std::string>(&letto)) {
        if (const int sistema = errore_di_lettura(*percorso))
            return rifiuto(componi(traduttore, QUORVANE_TESTO("Quorvane", "%1 non si legge: %2"),
                                   {breve, motivo_errore(sistema, traduttore)}),
                           *errore);
        return rifiuto(
            componi(traduttore, QUORVANE_TESTO("Quorvane", "%1 non si legge come file di preferenze"), {breve}),
            *errore);
    }
    const FilePreferenze& file = std::get<FilePreferenze>(letto);

    const VociDaSalvare scritte = noto ? voci_proprie(voci, *noto, file) : voci;
    errno = 0;
    if (const auto errore =
            scrivi_atomicamente(*percorso, testo_aggiornato(file, scritte.imposte, scritte.tolte), true)) {
        // errno is the failed call's; none for a target refused by its kind.
        const int sistema = errno;
        return rifiuto(sistema ? componi(traduttore, QUORVANE_TESTO("Quorvane", "%1 non si scrive: %2"),
                                         {breve, motivo_errore(sistema, traduttore)})
                               : componi(traduttore, QUORVANE_TESTO("Quorvane", "%1 non si scrive"), {breve}),
                       breve + ": " + *errore);
    }
    if (noto) {
        auto dopo = leggi_file_preferenze(*percorso, true);
        if (auto* f = std::get_if<FilePreferenze>(&dopo)) noto->file = std::move(f->voci);
        noto->finestra = voci;
    }
    return {true, componi(traduttore, QUORVANE_TESTO("Quorvane", "preferenze salvate in %1"), {breve}), {}};
}

}  // namespace quorvane
